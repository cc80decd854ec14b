# Writes a C++ source that holds files as byte arrays, for the program to carry inside its
# executable. Run as a script:
#   cmake -DPICTURES=a.txt|b.txt -DFILES=c.xrc -DOUTPUT=embedded_files.cpp -P embed_files.cmake
# A picture is a 16 x 16 text drawing, embedded as the 24-bit BMP file "<name>.bmp":
#   ; a comment
#   colour <character> <red> <green> <blue>      one line per character used
#   row <16 characters>                          16 lines, top row first
# Any other file is embedded byte for byte under its own name.

cmake_minimum_required(VERSION 3.25)

# Appends `value` to the list named `list_name` as `count` bytes, least significant first.
function(append_little_endian list_name value count)
  set(out ${${list_name}})
  foreach(i RANGE 1 ${count})
    math(EXPR byte "${value} & 255")
    list(APPEND out ${byte})
    math(EXPR value "${value} >> 8")
  endforeach()
  set(${list_name} ${out} PARENT_SCOPE)
endfunction()

# The bytes of the BMP file drawn in `path`: the file and information headers (54 bytes),
# then 16 rows of 16 pixels in blue, green, red order, bottom row first (768 bytes).
function(picture_bytes path result)
  file(STRINGS ${path} lines)
  set(rows)
  foreach(line IN LISTS lines)
    if(line MATCHES "^colour (.) ([0-9]+) ([0-9]+) ([0-9]+)$")
      string(HEX "${CMAKE_MATCH_1}" key)
      set(colour_${key} ${CMAKE_MATCH_4} ${CMAKE_MATCH_3} ${CMAKE_MATCH_2})
    elseif(line MATCHES "^row (.*)$")
      string(LENGTH "${CMAKE_MATCH_1}" length)
      if(NOT length EQUAL 16)
        message(FATAL_ERROR "${path}: a row of ${length} pixels instead of 16")
      endif()
      list(PREPEND rows "${CMAKE_MATCH_1}")
    elseif(NOT line MATCHES "^;" AND NOT line STREQUAL "")
      message(FATAL_ERROR "${path}: cannot read \"${line}\"")
    endif()
  endforeach()
  list(LENGTH rows row_count)
  if(NOT row_count EQUAL 16)
    message(FATAL_ERROR "${path}: ${row_count} rows instead of 16")
  endif()

  set(bytes 66 77)                          # "BM"
  append_little_endian(bytes 822 4)         # file size
  append_little_endian(bytes 0 4)           # reserved
  append_little_endian(bytes 54 4)          # offset of the pixels
  append_little_endian(bytes 40 4)          # information header size
  append_little_endian(bytes 16 4)          # width
  append_little_endian(bytes 16 4)          # height, positive: bottom row first
  append_little_endian(bytes 1 2)           # planes
  append_little_endian(bytes 24 2)          # bits per pixel
  append_little_endian(bytes 0 4)           # no compression
  append_little_endian(bytes 768 4)         # size of the pixels
  append_little_endian(bytes 0 16)          # resolution and palette counts
  foreach(row IN LISTS rows)
    foreach(column RANGE 0 15)
      string(SUBSTRING "${row}" ${column} 1 character)
      string(HEX "${character}" key)
      if(NOT DEFINED colour_${key})
        message(FATAL_ERROR "${path}: no colour for \"${character}\"")
      endif()
      list(APPEND bytes ${colour_${key}})
    endforeach()
  endforeach()
  set(${result} ${bytes} PARENT_SCOPE)
endfunction()

# The C initialiser text of a list of byte values.
function(initialiser_of_values values result)
  set(text)
  set(count 0)
  foreach(value IN LISTS values)
    math(EXPR hex "${value}" OUTPUT_FORMAT HEXADECIMAL)
    string(APPEND text "${hex},")
    math(EXPR count "${count} + 1")
    if(count EQUAL 16)
      string(APPEND text "\n    ")
      set(count 0)
    endif()
  endforeach()
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

# The C initialiser text of a file's bytes.
function(initialiser_of_file path result)
  file(READ ${path} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," text "${hex}")
  string(REGEX REPLACE "((0x..,){16})" "\\1\n    " text "${text}")
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

string(REPLACE "|" ";" PICTURES "${PICTURES}")
string(REPLACE "|" ";" FILES "${FILES}")

set(arrays)
set(entries)
set(index 0)
foreach(path IN LISTS PICTURES FILES)
  get_filename_component(name ${path} NAME)
  if(path IN_LIST PICTURES)
    get_filename_component(stem ${path} NAME_WE)
    set(name "${stem}.bmp")
    set(mime "image/bmp")
    picture_bytes(${path} values)
    initialiser_of_values("${values}" initialiser)
  else()
    if(name MATCHES "\\.(xrc|xml)$")
      set(mime "text/xml")
    elseif(name MATCHES "\\.png$")
      set(mime "image/png")
    else()
      set(mime "application/octet-stream")
    endif()
    initialiser_of_file(${path} initialiser)
  endif()
  string(APPEND arrays "const unsigned char kFile${index}[] = {\n    ${initialiser}};\n\n")
  string(APPEND entries "    {\"${name}\", kFile${index}, sizeof kFile${index}, \"${mime}\"},\n")
  math(EXPR index "${index} + 1")
endforeach()

set(source "// Made by embed_files.cmake at build time.\n#include \"resources/embedded_files.h\"\n\n")
string(APPEND source "namespace\n{\n\n${arrays}} // namespace\n\n")
string(APPEND source "const EmbeddedFile kEmbeddedFiles[] = {\n${entries}};\n")
string(APPEND source "const std::size_t kEmbeddedFileCount = sizeof kEmbeddedFiles / sizeof kEmbeddedFiles[0];\n")

file(WRITE ${OUTPUT} "${source}")

// Process entry. Batch measurement and the main window arrive with later steps;
// until then the program only says how it will be called.
#include <cstdio>

int main()
{
    std::printf("Usage: veltrane [file(s)...]\n"
                "       veltrane mtf|mtff LEVEL IMAGE [r|g|b|y|rgby] LEFT TOP RIGHT BOTTOM LOG\n"
                "       veltrane mtfall|lsfall|esfall|mtf50 IMAGE LEFT TOP RIGHT BOTTOM LOG\n");
    return 0;
}

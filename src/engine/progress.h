#pragma once

// Where a long computation reports how far it has come. The caller implements it and
// owns the object; the computation only calls it, and only from the calling thread.
class IProgress
{
public:
    // The number of steps that will follow.
    virtual void SetRange(int total) = 0;
    // Step pos of the range is reached; text is the line to show.
    virtual void SetPosition(int pos, const char* text) = 0;
    // As SetPosition, the text made by formatting value into the format's one "%d".
    virtual void SetPositionFormat(int pos, const char* format, int value) = 0;

protected:
    // Never deleted through the interface.
    ~IProgress() = default;
};

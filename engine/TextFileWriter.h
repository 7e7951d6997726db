// A sequential output file with one large buffer of its own, for the result
// files: rows are formatted straight into the buffer, which goes to the disk
// whenever it fills, so writing a row allocates nothing.
//
// The bytes are written exactly as given (the result files are Windows-1252
// text with CR LF line ends; the caller supplies those bytes). The first
// failure (open, write, close) is kept as a message naming the file, and
// everything written after it is dropped.
#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace dwello {

class TextFileWriter {
public:
    TextFileWriter() = default;
    ~TextFileWriter();
    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;

    // Creates or empties the file. On failure returns false and keeps the
    // message (see Error()).
    bool Open(const std::filesystem::path& path, std::size_t bufferSize);

    // Space for n bytes at the returned pointer; hand its new end to Commit.
    // n must not exceed the buffer size given to Open.
    char* Reserve(std::size_t n)
    {
        if (static_cast<std::size_t>(end_ - next_) < n)
            Flush();
        return next_;
    }
    void Commit(char* end) { next_ = end; }

    void Write(std::string_view text);

    // Writes what is buffered and closes the file; returns false when that or
    // any earlier operation failed. Closing a file that is not open is a no-op.
    bool Close();

    bool IsOpen() const { return file_ != nullptr; }
    bool Failed() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }
    const std::filesystem::path& Path() const { return path_; }

private:
    void Flush();
    void Fail(const char* what, int errorNumber);

    std::FILE* file_ = nullptr;
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_ = 0;
    char* next_ = nullptr;
    char* end_ = nullptr;
    std::filesystem::path path_;
    std::string error_;
};

}  // namespace dwello

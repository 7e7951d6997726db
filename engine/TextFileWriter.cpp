/*
 * Bytes go through one owned buffer, filled by Write or by Reserve and Commit, and Flush hands the
 * filled part to an unbuffered stdio stream. Close flushes and closes, and Fail records only the
 * first error. After that error Flush still empties the buffer but writes nothing.
 */
#include "engine/TextFileWriter.h"

#include <cerrno>
#include <cstring>

namespace dwello {

TextFileWriter::~TextFileWriter()
{
    Close();
}

bool TextFileWriter::Open(const std::filesystem::path& path, std::size_t bufferSize)
{
    Close();
    path_ = path;
    error_.clear();
    // The buffer is kept across opens when the size is unchanged.
    if (capacity_ != bufferSize || !buffer_) {
        buffer_ = std::make_unique<char[]>(bufferSize);
        capacity_ = bufferSize;
    }
    next_ = buffer_.get();
    end_ = next_ + capacity_;
    // Cleared so that Fail gets 0 when fopen sets no errno, and the message then leaves out the
    // system reason.
    errno = 0;
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_) {
        Fail("Cannot create", errno);
        return false;
    }
    // The buffer above is the only one: the stream passes each block on.
    std::setvbuf(file_, nullptr, _IONBF, 0);
    return true;
}

void TextFileWriter::Write(std::string_view text)
{
    while (!text.empty()) {
        const std::size_t room = static_cast<std::size_t>(end_ - next_);
        if (room == 0) {
            // Flush sets next_ back to the buffer start, so the loop goes on with full room.
            Flush();
            continue;
        }
        const std::size_t n = text.size() < room ? text.size() : room;
        std::memcpy(next_, text.data(), n);
        next_ += n;
        text.remove_prefix(n);
    }
}

void TextFileWriter::Flush()
{
    char* begin = buffer_.get();
    const std::size_t n = static_cast<std::size_t>(next_ - begin);
    // Reset before the checks, so that after a failure later writes keep filling the buffer and it
    // is discarded each time.
    next_ = begin;
    if (n == 0 || !file_ || Failed())
        return;
    errno = 0;
    if (std::fwrite(begin, 1, n, file_) != n)
        Fail("Cannot write", errno);
}

bool TextFileWriter::Close()
{
    // Without a file, the result only reports an earlier failure, such as a failed Open.
    if (!file_)
        return !Failed();
    Flush();
    errno = 0;
    if (std::fclose(file_) != 0)
        Fail("Cannot write", errno);
    file_ = nullptr;
    return !Failed();
}

void TextFileWriter::Fail(const char* what, int errorNumber)
{
    if (Failed())
        return;
    error_ = std::string(what) + " the file " + path_.string();
    if (errorNumber != 0)
        error_ += std::string(": ") + std::strerror(errorNumber);
    error_ += ".";
}

}  // namespace dwello

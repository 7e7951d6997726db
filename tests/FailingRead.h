// A disk that cannot be read, for the readers of the temporary result files:
// while a FailingRead lives, every reader of the file named `name` gets its
// first `goodBytes` bytes and then a read error, as from a failing disk.
// Other files read as usual.
#pragma once

#include "engine/TempFileReader.h"

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <ios>
#include <istream>
#include <iterator>
#include <memory>
#include <streambuf>
#include <string>

namespace dwello::testing {

class FailingRead {
public:
    FailingRead(std::string name, std::size_t goodBytes)
    {
        SetTempFileOpener([name, goodBytes](const std::filesystem::path& path) -> std::unique_ptr<std::istream> {
            auto file = std::make_unique<std::ifstream>(path, std::ios::in | std::ios::binary);
            if (!file->is_open())
                return nullptr;
            if (path.filename() != name)
                return file;
            std::string bytes((std::istreambuf_iterator<char>(*file)), std::istreambuf_iterator<char>());
            bytes.resize(std::min(bytes.size(), goodBytes));
            return std::make_unique<Stream>(std::move(bytes));
        });
    }
    ~FailingRead() { SetTempFileOpener({}); }
    FailingRead(const FailingRead&) = delete;
    FailingRead& operator=(const FailingRead&) = delete;

private:
    // Hands out its bytes, then fails instead of reaching an end.
    class Buffer : public std::streambuf {
    public:
        explicit Buffer(std::string bytes) : bytes_(std::move(bytes))
        {
            setg(bytes_.data(), bytes_.data(), bytes_.data() + bytes_.size());
        }

    protected:
        int_type underflow() override { throw std::ios_base::failure("Input/output error"); }

    private:
        std::string bytes_;
    };

    class Stream : public std::istream {
    public:
        explicit Stream(std::string bytes) : std::istream(nullptr), buffer_(std::move(bytes)) { rdbuf(&buffer_); }

    private:
        Buffer buffer_;
    };
};

}  // namespace dwello::testing

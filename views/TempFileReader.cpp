/*
 * Reads the temporary result files line by line: the constructor takes the title and column names,
 * and Next then hands out the data lines one by one. Every line is cut at commas, and blanks are
 * trimmed from each field. Streams come from one replaceable opener that every reader in the
 * process shares. ReadTempFile drives a reader to gather up to a limit of lines into memory.
 */
#include "views/TempFileReader.h"

#include "engine/NumberFormat.h"

#include <fstream>

namespace dwello {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

}  // namespace

std::vector<std::string> SplitTempFileLine(std::string_view line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        // The loop ends only after the piece with no comma, so "a,b," yields three fields, the
        // last one empty.
        const std::size_t comma = line.find(',', start);
        const std::string_view piece =
            line.substr(start, comma == std::string_view::npos ? std::string_view::npos
                                                               : comma - start);
        fields.emplace_back(Trim(piece));
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    return fields;
}

std::optional<double> ParseTempFileNumber(std::string_view field)
{
    return ParseNumber(Trim(field));
}

namespace {

std::unique_ptr<std::istream> OpenFile(const std::filesystem::path& path)
{
    // Binary mode does no newline translation, so a CR stays on the line until Trim removes it.
    auto file = std::make_unique<std::ifstream>(path, std::ios::in | std::ios::binary);
    if (!file->is_open())
        return nullptr;
    return file;
}

TempFileOpener& Opener()
{
    // Function-local static, so SetTempFileOpener replaces the opener for every later reader.
    static TempFileOpener opener = OpenFile;
    return opener;
}

}  // namespace

void SetTempFileOpener(TempFileOpener opener)
{
    // An empty function falls back to OpenFile rather than leaving nothing to call.
    Opener() = opener ? std::move(opener) : TempFileOpener(OpenFile);
}

const std::string& FieldOrEmpty(const std::vector<std::string>& fields, std::size_t index)
{
    // Static, so the returned reference outlives the call.
    static const std::string empty;
    return index < fields.size() ? fields[index] : empty;
}

TempFileReader::TempFileReader(const std::filesystem::path& path)
    : in_(Opener()(path))
{
    open_ = in_ != nullptr;
    if (!open_) {
        // Marking the end here keeps ReadRawLine from ever touching the null stream.
        atEnd_ = true;
        return;
    }
    std::string line;
    // Heading lines are not checked for blankness; an empty first line gives an empty title.
    if (ReadRawLine(line))
        title_ = std::string(Trim(line));
    if (ReadRawLine(line))
        columnNames_ = SplitTempFileLine(line);
}

bool TempFileReader::ReadRawLine(std::string& line)
{
    if (atEnd_)
        return false;
    // A failing read leaves the stream bad (the file buffer's error becomes
    // the stream's bad bit); the end of the file only fails it.
    if (!std::getline(*in_, line)) {
        atEnd_ = true;
        readFailed_ = in_->bad();
        return false;
    }
    // getline sets eof only when the text ran out before a line feed.
    lineEnded_ = !in_->eof();
    return true;
}

bool TempFileReader::Next(std::vector<std::string>& fields)
{
    std::string line;
    while (ReadRawLine(line)) {
        // Blank lines are skipped and not counted in linesRead_.
        if (Trim(line).empty())
            continue;
        fields = SplitTempFileLine(line);
        ++linesRead_;
        return true;
    }
    fields.clear();
    return false;
}

TempFileContents ReadTempFile(const std::filesystem::path& path, std::size_t maxLines)
{
    TempFileContents contents;
    TempFileReader reader(path);
    contents.found = reader.IsOpen();
    contents.title = reader.Title();
    contents.columnNames = reader.ColumnNames();
    std::vector<std::string> fields;
    // The size test comes first, so no line past maxLines is read from the stream.
    while (contents.lines.size() < maxLines && reader.Next(fields))
        contents.lines.push_back(std::move(fields));
    return contents;
}

}  // namespace dwello

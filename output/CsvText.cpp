/*
 * Turns state text and numbers into Windows-1252 CSV cells and writes CR LF lines, throwing
 * SaveError when the device takes fewer bytes than the line holds.
 */
#include "output/CsvText.h"

#include "engine/NumberFormat.h"
#include "shell/AtomicFile.h"

#include <QIODevice>
#include <QString>
#include <QStringEncoder>

#include <cerrno>

namespace dwello {

namespace {

QByteArray Encode(const QString& text)
{
    QStringEncoder encoder("windows-1252");
    QByteArray bytes = encoder.encode(text);
    if (!encoder.hasError())
        return bytes;
    // Rare: a character outside the code page. Encode one character at a
    // time so that only the missing ones become "?".
    bytes.clear();
    // Each character gets a fresh encoder, so an error on one turns only that character into "?"
    // and leaves the others encoded.
    for (const uint ucs : text.toUcs4()) {
        QStringEncoder single("windows-1252");
        const QByteArray b = single.encode(QString::fromUcs4(reinterpret_cast<const char32_t*>(&ucs), 1));
        bytes += single.hasError() ? QByteArray("?") : b;
    }
    return bytes;
}

}  // namespace

std::string ToCp1252(std::string_view utf8)
{
    const QByteArray bytes = Encode(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
    return bytes.toStdString();
}

std::string TextCell(std::string_view utf8)
{
    std::string cell = ToCp1252(utf8);
    // Only a comma, a quote or a line break forces quoting: a"b,c becomes "a""b,c".
    if (cell.find_first_of(",\"\r\n") == std::string::npos)
        return cell;
    std::string quoted = "\"";
    for (const char c : cell) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string NumCell(double value) { return FormatNumber(value); }
std::string NumCell(float value) { return FormatNumber(value); }
std::string NumCellIf(bool known, double value) { return known ? NumCell(value) : std::string("-"); }

void CsvLineWriter::Line(std::string_view bytes)
{
    std::string line(bytes);
    line += "\r\n";
    // errno is cleared first so that the reason reported is this write's own, not one left by an
    // earlier call.
    errno = 0;
    if (out_.write(line.data(), static_cast<qint64>(line.size())) != static_cast<qint64>(line.size()))
        throw SaveError(WriteFailureText(out_, errno).toStdString());
}

void CsvLineWriter::Empty(int count)
{
    // A count of zero or less writes nothing.
    for (int i = 0; i < count; ++i)
        Line({});
}

}  // namespace dwello

// The building blocks of the comma-separated result files: single-byte
// (Windows-1252) text, cells and CR LF lines.
//
// Lines are composed as bytes: texts from the state are encoded when they
// become a cell, the unit characters are their single bytes, numbers are
// ASCII. A CsvLineWriter appends each finished line to the device at once.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

class QIODevice;

namespace dwello {

// Unit characters as Windows-1252 bytes.
inline const std::string Cube = "\xB3";    // superscript three
inline const std::string Square = "\xB2";  // superscript two
inline const std::string Degree = "\xB0";  // degree sign

// A save that cannot be completed; what() says why, for the user.
class SaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// UTF-8 text as Windows-1252 bytes; a character the code page lacks becomes
// "?".
std::string ToCp1252(std::string_view utf8);

// A text of the state as one cell: encoded, and quoted (inner quotes
// doubled) when it holds a comma, a double quote or a line break, so that it
// stays in its own cell.
std::string TextCell(std::string_view utf8);

// A value in the files' number style: blank or minus, the general decimal
// text (15 significant digits for double, 7 for single), blank.
std::string NumCell(double value);
std::string NumCell(float value);
// A value, or "-" when the run's chemical options neither take nor derive it
// (the state then holds what an earlier chemical left there).
std::string NumCellIf(bool known, double value);

// Writes lines, each followed by CR LF; throws SaveError when the device
// refuses the bytes, with the system's reason (WriteFailureText of
// shell/AtomicFile.h).
class CsvLineWriter {
public:
    explicit CsvLineWriter(QIODevice& out) : out_(out) {}
    void Line(std::string_view bytes);
    void Empty(int count = 1);

private:
    QIODevice& out_;
};

}  // namespace dwello

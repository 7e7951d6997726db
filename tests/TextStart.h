// Whether a text box shows the first characters of a text too long for it,
// as it paints itself: its caret at the start of the text, and its view
// scrolled so that the caret stands at the box's left edge.
#pragma once

#include <QFontMetrics>
#include <QLineEdit>
#include <QPixmap>

#include <gtest/gtest.h>

namespace dwello::testing {

inline ::testing::AssertionResult ShowsTextStart(QLineEdit* box)
{
    const QString text = box->text();
    if (box->fontMetrics().horizontalAdvance(text) <= box->width())
        return ::testing::AssertionFailure() << "\"" << text.toStdString() << "\" is not too long for its box";
    // The box places its view when it paints.
    (void)box->grab();
    if (box->cursorPosition() != 0)
        return ::testing::AssertionFailure()
            << "\"" << text.toStdString() << "\" has its caret at " << box->cursorPosition();
    // Scrolled to its start the caret stands within the box's margins; a
    // view scrolled on puts it left of the box.
    const int caret = box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    if (caret < 0 || caret > box->fontMetrics().averageCharWidth())
        return ::testing::AssertionFailure()
            << "\"" << text.toStdString() << "\" shows from a later character (caret at x " << caret << ")";
    return ::testing::AssertionSuccess();
}

}  // namespace dwello::testing

// A push button whose caption wraps onto further lines when it is wider than
// the button, as the program's captions such as "Compute       -->" expect.
// text() stays the caption as set.
#pragma once

#include <QPushButton>

namespace dwello {

class WrapButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

    // The flags the caption is drawn with inside CaptionRect().
    static constexpr int CaptionFlags =
        Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    QRect CaptionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace dwello

// A label for a number that the user reads to its last digit (the values of
// the confirmation dialogs, which ask the user to verify them): a text wider
// than the label is never cut. It is drawn whole, first in a smaller font,
// down to MinimumPointSize, and then, where even that is too wide, narrowed
// across. text() stays the whole text, so the label remains the source of
// the value it shows, and while the text is fitted the tool tip shows it in
// the label's own font.
#pragma once

#include <QFont>
#include <QLabel>

namespace dwello {

class FittedLabel : public QLabel {
    Q_OBJECT
public:
    // The smallest font the text is drawn in before it is narrowed.
    static constexpr double MinimumPointSize = 6.0;

    explicit FittedLabel(QWidget* parent = nullptr);

    // How the text is drawn in the label's width: in `font`, then scaled
    // across by `xScale` (1 when it is not narrowed).
    struct Fit {
        QFont font;
        double xScale = 1;
        bool fitted() const { return xScale < 1; }
    };
    Fit FitOfText() const;

    // Whether the text is drawn otherwise than in the label's own font.
    bool TextFitted() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace dwello

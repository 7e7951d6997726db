// A label for a number that the user reads to its last digit (the values of
// the confirmation dialogs, which ask the user to verify them). A text wider
// than the label is first drawn whole in a smaller font, never below
// MinimumPointSize; where even that is too wide, it is drawn in that font in
// a shortened form that cannot be misread (ShortenedToFit): the sign, the
// leading digits, "…" where digits are left out, and the exponent.
// The tool tip then shows the whole text. Whatever the font, the text stands
// on the baseline that the label's own font gives it (the baseline of a
// caption beside it), and within the label's frame.
//
// text() stays the whole text, so the label remains the source of the value
// it shows.
#pragma once

#include <QFont>
#include <QLabel>

class QFontMetricsF;

namespace dwello {

class FittedLabel : public QLabel {
    Q_OBJECT
public:
    // The smallest font a text is drawn in.
    static constexpr double MinimumPointSize = 7.0;

    explicit FittedLabel(QWidget* parent = nullptr);

    // How the text is drawn: `shown` in `font`.
    struct Fit {
        QFont font;
        QString shown;
        bool shortened = false;  // `shown` leaves part of the text out
    };
    Fit FitOfText() const;
    QString ShownText() const { return FitOfText().shown; }

    // Whether the text is drawn otherwise than whole in the label's own
    // font; the tool tip then shows it whole.
    bool TextFitted() const;

    // The baseline of the drawn text, in the label's coordinates: where the
    // label's own font puts it for the label's vertical alignment.
    double Baseline() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The room the text is drawn in: the contents, less the label's indent
    // on both sides when it has a frame.
    QRectF TextArea() const;
};

// The longest shortened form of `text` that is at most `width` wide in
// `metrics`, each with "…" (U+2026) where characters are left out:
// - a number as written, cut within its decimals, with its sign, every digit
//   before the point, at least its first significant digit and its exponent
//   ("-2.2250…E-308", "123456789.01…");
// - else the same number in scientific notation, cut after its first digits
//   ("1.2345…E+16" for "12345678901234567");
// - else, and for a text that is no number, its beginning ("abc…"), down
//   to "…" alone.
QString ShortenedToFit(const QString& text, const QFontMetricsF& metrics, double width);

}  // namespace dwello

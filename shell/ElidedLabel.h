// A label for a value that may be longer than its place (a record's name in
// the confirmation dialogs): a text that does not fit is shown cut short with
// "…" at its end, and its tool tip shows it whole. text() stays the whole
// text, so the label remains the source of the value it shows.
//
// A label whose text ends in a fixed ending (a name followed by the rest of
// a sentence) keeps that ending whole with SetKeptEnd(): only the part
// before it is cut, and the tool tip shows that part whole.
#pragma once

#include <QLabel>

namespace dwello {

class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    // The text as the label shows it in its width.
    QString ShownText() const;

    // The ending of the text that is never cut (empty: none).
    void SetKeptEnd(const QString& end);

    // What the tool tip shows: the part that may be cut, when it is cut;
    // empty while the whole text shows.
    QString CutPartToolTip() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The part of the text that may be cut: all of it but a kept ending.
    QString CutPart() const;

    QString keptEnd_;
};

}  // namespace dwello

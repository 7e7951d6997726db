// A label for a value that may be longer than its place (a record's name in
// the confirmation dialogs): a text that does not fit is shown cut short with
// "…" at its end, and its tool tip shows it whole. text() stays the whole
// text, so the label remains the source of the value it shows.
#pragma once

#include <QLabel>

namespace dwello {

class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    // The text as the label shows it in its width.
    QString ShownText() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace dwello

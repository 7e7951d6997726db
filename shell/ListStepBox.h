// An editable combo box with a short list of its own (the house dialog's
// number of rooms): Down and Up pick the entry after or before the one the
// box shows, as a pick from the drop-down list does: the entry becomes the
// text, and activated() and textActivated() are raised. A text typed or set
// by the program counts as shown: the arrows go on from the entry that
// equals it. A text that no entry equals (an empty box) goes to the first
// entry on Down and to the last on Up; at either end of the list the arrows
// do nothing. Alt+Down and Alt+Up open the list as always.
#pragma once

#include <QComboBox>

class QKeyEvent;

namespace dwello {

class ListStepBox : public QComboBox {
    Q_OBJECT
public:
    explicit ListStepBox(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace dwello

// What the three condition dialogs share: a fixed-size window without a title
// bar, centred on the screen, with its title band lblTitle; the load that
// runs when the dialog is built and again on the first showing after an
// unload; and the Help button's route to the help viewers.
//
// Lifetime for the main window: build a dialog once and show it with exec().
// OK hides it through accept() (exec() returns QDialog::Accepted and
// accepted() is emitted once the entries are in the simulation state); its
// texts stay. Cancel unloads it: the dialog hides through reject() and its
// next showing runs the load again, as does a showing after Unload().
// Deleting a dialog is an unload too.
#pragma once

#include "shell/HelpTopics.h"

#include <QDialog>

#include <cstdint>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace dwello {

// The controls of the condition dialogs, placed in twips: captions, options
// and number boxes in the regular 8.25-point font, buttons in bold. A caption
// that does not fit its place is drawn smaller (see FitCaption).
QLabel* MakeCaption(QWidget* parent, const QString& caption, double left, double top,
                    double width, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter,
                    double height = 255);
QLineEdit* MakeNumberBox(QWidget* parent, double left, double top);
QRadioButton* MakeOption(QWidget* parent, const QString& caption, double left, double top,
                         double width);
QPushButton* MakeButton(QWidget* parent, const QString& caption, double left, double top,
                        double width);

class ConditionDialog : public QDialog {
    Q_OBJECT
public:
    // True from the load until Cancel or Unload().
    bool IsLoaded() const { return loaded_; }
    // Hides the dialog; its next showing runs the load again.
    void Unload();

    // The title band's back colour (&HBBGGRR).
    std::uint32_t TitleBack() const;
    void SetTitleBack(std::uint32_t bgr);

    QLabel* lblTitle = nullptr;

protected:
    ConditionDialog(const QString& title, double widthTwips, double heightTwips,
                    QWidget* parent);

    // The dialog's load; RunLoad() runs it and marks the dialog loaded.
    virtual void Form_Load() = 0;
    void RunLoad();
    // Runs at every showing of a loaded dialog, before it appears.
    virtual void BeforeShowLoaded() {}
    // The control that has the focus at every showing of the dialog.
    virtual QWidget* OpeningFocus() const { return nullptr; }
    // Marks the dialog unloaded; the Cancel handlers call it.
    void MarkUnloaded() { loaded_ = false; }

    // The OK of a condition dialog: clears FieldError, runs `check` and, when
    // it found nothing, `assign` and accept(), which hides the dialog and
    // emits accepted(). The hourglass shows meanwhile.
    void RunOk(const std::function<void()>& check, const std::function<void()>& assign);

    // Greys the title, sets the help topic key and opens the viewer; the
    // title and the key are as before once it has closed.
    void OpenHelp(HelpViewerKind viewer, const char* topicKey);

    void showEvent(QShowEvent* event) override;

private:
    bool loaded_ = false;
};

}  // namespace dwello

/*
 * Provides builders that place captions, number boxes, options and buttons at twip positions in
 * the program font, and the base of the condition dialogs. The base tracks whether its Form_Load
 * has run: the first show runs it through RunLoad, and later shows call BeforeShowLoaded. Unload
 * hides the dialog and clears that flag, so the next show loads again. RunOk wraps a check and an
 * assignment around the shared FieldError flag and accepts only when the check raised no error.
 */
#include "conditions/ConditionDialog.h"

#include "shell/AppState.h"
#include "shell/HelpTopics.h"
#include "shell/UiHelpers.h"
#include "shell/WindowKeys.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace dwello {

QLabel* MakeCaption(QWidget* parent, const QString& caption, double left, double top,
                    double width, Qt::Alignment align, double height)
{
    auto* label = new QLabel(caption, parent);
    label->setFont(ProgramFont(8.25));
    label->setAlignment(align);
    PlaceTwips(label, left, top, width, height);
    FitCaption(label);
    return label;
}

QLineEdit* MakeNumberBox(QWidget* parent, double left, double top)
{
    auto* box = new QLineEdit(parent);
    box->setFont(ProgramFont(8.25));
    PlaceTwips(box, left, top, 975, 285);
    return box;
}

QRadioButton* MakeOption(QWidget* parent, const QString& caption, double left, double top,
                         double width)
{
    auto* option = new QRadioButton(caption, parent);
    option->setFont(ProgramFont(8.25));
    PlaceTwips(option, left, top, width, 240);
    return option;
}

QPushButton* MakeButton(QWidget* parent, const QString& caption, double left, double top,
                        double width)
{
    auto* button = new QPushButton(caption, parent);
    button->setFont(ProgramFont(8.25, true));
    PlaceTwips(button, left, top, width, 375);
    FitCaption(button);
    return button;
}

ConditionDialog::ConditionDialog(const QString& title, double widthTwips, double heightTwips,
                                 QWidget* parent)
    : QDialog(parent)
{
    // A fixed border and no title bar: the title band is the dialog's title.
    SetTitleBar(this, TitleBar::None);
    setWindowTitle(title);
    setModal(true);
    setFixedSize(TwipsToPixels(widthTwips), TwipsToPixels(heightTwips));
    setFont(ProgramFont(8.25, true));

    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    MakeTitleBandLabel(lblTitle, title);
}

void ConditionDialog::Unload()
{
    hide();
    loaded_ = false;
}

std::uint32_t ConditionDialog::TitleBack() const
{
    return BackColour(lblTitle);
}

void ConditionDialog::SetTitleBack(std::uint32_t bgr)
{
    SetBackColour(lblTitle, bgr);
}

void ConditionDialog::RunLoad()
{
    Form_Load();
    loaded_ = true;
}

void ConditionDialog::RunOk(const std::function<void()>& check,
                            const std::function<void()>& assign)
{
    SetHourglass();
    // Cleared before the check, so only this check decides whether the values are assigned and the
    // dialog accepted.
    Shell().FieldError = false;
    check();
    if (!Shell().FieldError) {
        assign();
        SetDefaultPointer();
        accept();
    }
    SetDefaultPointer();
}

void ConditionDialog::OpenHelp(HelpViewerKind viewer, const char* topicKey)
{
    SetTitleBack(TitleGreyColour);
    State().HelpTopicKey = topicKey;
    ShowHelp(viewer, this, lblTitle);
    // What the closing viewer does, so that no viewer leaves it undone.
    SetTitleBack(TitleBandColour);
    // Cleared so the key does not stay set after the viewer returns.
    State().HelpTopicKey.clear();
}

void ConditionDialog::showEvent(QShowEvent* event)
{
    // The first show after construction or Unload runs Form_Load; each later show of a loaded
    // dialog runs BeforeShowLoaded instead.
    if (!loaded_)
        RunLoad();
    else
        BeforeShowLoaded();
    CentreOnScreen(this);
    QDialog::showEvent(event);
    // The opening focus is set after the base show event has run. A null OpeningFocus leaves the
    // focus where Qt puts it.
    if (QWidget* control = OpeningFocus())
        FocusAtOpening(control);
}

}  // namespace dwello

/*
 * Small factories that create a Qt control under a parent and place it in twips, plus the unit
 * characters the captions use. Each unit character is taken from the program state when one is
 * kept there. Otherwise it falls back to the Unicode sign.
 */
#include "house/HouseWidgets.h"

#include "shell/FittedLabel.h"

#include "shell/DialogBits.h"
#include "shell/AppState.h"
#include "shell/UiHelpers.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace dwello::house {
namespace {

QString UnitCharacter(const std::string& kept, const char* fallback)
{
    // The kept string is converted from UTF-8; an empty one selects the fallback.
    return QString::fromStdString(kept.empty() ? std::string(fallback) : kept);
}

}  // namespace

QString SuperscriptTwo()
{
    return UnitCharacter(State().SuperscriptTwo, "\u00B2");
}

QString SuperscriptThree()
{
    return UnitCharacter(State().SuperscriptThree, "\u00B3");
}

QString DegreeSign()
{
    return UnitCharacter(State().DegreeSign, "\u00B0");
}

QLabel* MakeLabel(QWidget* parent, const QString& caption, double left, double top, double width,
                  double height, bool wrap)
{
    auto* label = new QLabel(caption, parent);
    label->setWordWrap(wrap);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceTwips(label, left, top, width, height);
    return label;
}

QGroupBox* MakeFrame(QWidget* parent, const QString& caption, double left, double top,
                     double width, double height)
{
    auto* frame = new QGroupBox(caption, parent);
    // Frames get the bold font; NormalFont must run after the frame's children exist, since it
    // only resets those already created.
    frame->setFont(ProgramFont(8.25, true));
    PlaceTwips(frame, left, top, width, height);
    return frame;
}

void NormalFont(QWidget* frame)
{
    // findChildren searches recursively, so controls nested at any depth take the normal font.
    for (QWidget* child : frame->findChildren<QWidget*>())
        child->setFont(ProgramFont(8.25));
}

QPushButton* MakeButton(QWidget* parent, const QString& caption, double left, double top,
                        double width, bool bold)
{
    auto* button = new QPushButton(caption, parent);
    button->setFont(ProgramFont(8.25, bold));
    // Not auto-default, so a focused button does not become the dialog's default; every button is
    // 375 twips high.
    button->setAutoDefault(false);
    PlaceTwips(button, left, top, width, 375);
    return button;
}

void FitLabels(QWidget* root)
{
    for (QLabel* label : root->findChildren<QLabel*>())
        if (!qobject_cast<FittedLabel*>(label))  // those fit each text they get
            FitCaption(label);
}

QLabel* NewTitleBand(QWidget* parent, const QString& caption, double width)
{
    auto* title = new QLabel(parent);
    title->setObjectName(QStringLiteral("lblTitle"));
    dwello::MakeTitleBandLabel(title, caption);
    // Spans the dialog's top edge from its left corner, 255 twips high.
    PlaceTwips(title, 0, 0, width, 255);
    return title;
}

}  // namespace dwello::house

/*
 * Builds the frame that the view dialogs share and the helpers their constructors use to fill it.
 * The frame is a raised panel inside a small margin, with a title label across the top. Below the
 * label sit three stacked rows: one for name frames, a stretching place for the tab control, and
 * one for the buttons. A derived constructor adds its name frames, tabs and pages with the
 * helpers, loads its grids, and must end with FinishLoad, which shrinks overlong labels and
 * freezes the dialog at the size its contents reached. OK hides the dialog, emits okClicked and
 * accepts it. Help stores the topic key in the shared state for the help viewer.
 */
#include "views/ViewWindow.h"

#include "engine/SimState.h"
#include "shell/HelpTopics.h"
#include "shell/UiHelpers.h"
#include "shell/WindowKeys.h"
#include "views/FlexGrid.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace dwello {

namespace {

// These layout sizes are in twips and are converted with TwipsToPixels wherever they are used: the
// title band height, the size of OK and Help, and the height of every name frame.
constexpr int TitleHeightTwips = 360;
constexpr int ButtonWidthTwips = 1080;
constexpr int ButtonHeightTwips = 390;
constexpr int NameFrameHeightTwips = 600;

}  // namespace

// The top row, tab place and button row start empty for the derived constructor to fill. The
// requested width and height are only a starting size, because the minimum-size constraint below
// lets the dialog grow past them.
ViewWindow::ViewWindow(SimState& state, const QString& title, const QString& helpTopic,
                       int widthTwips, int heightTwips, QWidget* parent)
    : QDialog(parent)
    , s(state)
    , helpTopic_(helpTopic)
{
    SetTitleBar(this, TitleBar::None);
    setModal(true);
    // Only the window title is trimmed; the band shows the text as given, so "House Parameters "
    // keeps its trailing space in lblTitle alone.
    setWindowTitle(title.trimmed());

    // A fixed dialog border, drawn since the window has no frame of its own.
    auto* outer = new QVBoxLayout(this);
    // Room for the window's drawn edge around the border panel.
    outer->setContentsMargins(2, 2, 2, 2);
    // SetMinimumSize keeps the dialog at least as large as its layout asks, so a grid that widens
    // its columns during the load enlarges the window; FinishLoad lifts this constraint once the
    // size is final.
    outer->setSizeConstraint(QLayout::SetMinimumSize);
    auto* border = new QFrame(this);
    border->setFrameStyle(QFrame::Panel | QFrame::Raised);
    border->setLineWidth(2);
    outer->addWidget(border);
    auto* column = new QVBoxLayout(border);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(0);

    lblTitle = new QLabel(title, border);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setAlignment(Qt::AlignCenter);
    lblTitle->setFont(ProgramFont(9.75, true));
    lblTitle->setFixedHeight(TwipsToPixels(TitleHeightTwips));
    QPalette titlePalette = lblTitle->palette();
    titlePalette.setColor(QPalette::WindowText, Qt::white);
    lblTitle->setPalette(titlePalette);
    SetBackColour(lblTitle, TitleBandColour);
    column->addWidget(lblTitle);

    // The body gets stretch factor 1 so extra height goes to it and not to the title band; inside
    // the body only tabsPlace_ stretches, so the top row and the buttons keep their natural
    // heights.
    auto* body = new QVBoxLayout;
    body->setContentsMargins(6, 6, 6, 6);
    body->setSpacing(6);
    column->addLayout(body, 1);
    topRow_ = new QHBoxLayout;
    topRow_->setSpacing(8);
    body->addLayout(topRow_);
    tabsPlace_ = new QVBoxLayout;
    body->addLayout(tabsPlace_, 1);
    buttonRow_ = new QHBoxLayout;
    buttonRow_->setSpacing(8);
    body->addLayout(buttonRow_);

    cmdOK = new QPushButton(QStringLiteral("O&K"), border);
    cmdHelp = new QPushButton(QStringLiteral("&Help"), border);
    // This leading stretch pushes OK and Help to the right edge. AddToButtonRow inserts at index
    // 0, in front of it, so added widgets stand at the far left.
    buttonRow_->addStretch(1);
    for (QPushButton* button : {cmdOK, cmdHelp}) {
        button->setFixedSize(TwipsToPixels(ButtonWidthTwips), TwipsToPixels(ButtonHeightTwips));
        FitCaption(button);
        buttonRow_->addWidget(button, 0, Qt::AlignBottom);
    }
    EnterPressesFocusedButton(this, cmdOK);

    connect(cmdOK, &QPushButton::clicked, this, &ViewWindow::cmdOK_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &ViewWindow::cmdHelp_Click);

    // The resize comes after the layout is built, so the layout's minimum still wins if the
    // contents need more than the requested size.
    resize(TwipsToPixels(widthTwips), TwipsToPixels(heightTwips));
}

// The frame is returned through the reference so the caller keeps both the group box and the
// label, as frmConditions does with fmChemName and lblChemName; frames line up left to right in
// the order of the calls.
QLabel* ViewWindow::NameFrame(QGroupBox*& frame, const QString& text, int widthTwips)
{
    frame = new QGroupBox(this);
    frame->setFixedSize(TwipsToPixels(widthTwips), TwipsToPixels(NameFrameHeightTwips));
    auto* label = new QLabel(text, frame);
    label->setFont(ProgramFont(8.25, true));
    label->setAlignment(Qt::AlignCenter);
    // The label is 12 pixels narrower than the frame, which leaves room for the 4-pixel margins on
    // each side and the box's edges; its height is one line of the bold font plus 2 pixels.
    label->setFixedSize(TwipsToPixels(widthTwips) - 12, label->fontMetrics().height() + 2);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->addWidget(label, 0, Qt::AlignCenter);
    AddToTopRow(frame);
    return label;
}

void ViewWindow::AddToTopRow(QWidget* widget)
{
    topRow_->addWidget(widget);
}

// Each call adds another tab widget to tabsPlace_, so a window calls it once. With scroll buttons
// off, the tab bar asks for room for every caption, which can widen the dialog.
QTabWidget* ViewWindow::MakeTabs()
{
    auto* tabs = new QTabWidget(this);
    tabs->setUsesScrollButtons(false);
    tabsPlace_->addWidget(tabs);
    return tabs;
}

void ViewWindow::AddToButtonRow(QWidget* widget)
{
    // Inserting at index 0 puts each new widget in front of those added before it, so the widget
    // added last stands leftmost.
    buttonRow_->insertWidget(0, widget);
}

// By default the grid has no parent, and the page layout in AddPage adopts it. Its back colour is
// copied from the dialog's palette at the moment of the call.
FlexGrid* ViewWindow::MakeGrid(QWidget* parent)
{
    auto* grid = new FlexGrid(parent);
    grid->SetBackColor(palette().color(QPalette::Window));
    return grid;
}

// `buttons` must have room for at least as many pointers as there are captions, since the loop
// writes one per caption unchecked; the fixed size policy keeps the frame at its content size
// inside a page column.
QGroupBox* ViewWindow::OptionFrame(QWidget* parent, std::initializer_list<QString> captions,
                                   QRadioButton** buttons, bool sideBySide)
{
    auto* frame = new QGroupBox(parent);
    // The casts give both arms of the conditional one common type.
    QBoxLayout* layout = sideBySide ? static_cast<QBoxLayout*>(new QHBoxLayout(frame))
                                    : static_cast<QBoxLayout*>(new QVBoxLayout(frame));
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(sideBySide ? 8 : 2);
    int i = 0;
    for (const QString& caption : captions) {
        buttons[i] = new QRadioButton(caption, frame);
        layout->addWidget(buttons[i]);
        ++i;
    }
    frame->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return frame;
}

// The page is created without a parent and belongs to the tab widget once addTab runs. An empty
// list adds no column. Each column ends in a stretch so its widgets pack at the top, and the final
// row stretch keeps the columns at the left.
QWidget* ViewWindow::AddPage(QTabWidget* tabs, const QString& caption,
                             std::initializer_list<QWidget*> left,
                             std::initializer_list<QWidget*> right)
{
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(6, 6, 6, 6);
    row->setSpacing(8);
    for (const auto& widgets : {left, right}) {
        if (widgets.size() == 0)
            continue;
        auto* column = new QVBoxLayout;
        column->setSpacing(10);
        for (QWidget* w : widgets)
            column->addWidget(w, 0, Qt::AlignLeft);
        column->addStretch(1);
        row->addLayout(column);
    }
    row->addStretch(1);
    tabs->addTab(page, caption);
    return page;
}

void ViewWindow::FinishLoad()
{
    // Activating the layout first gives every label its final geometry before FitCaption measures
    // it against its frame.
    layout()->activate();
    // Name labels that do not fit their frames get a smaller font.
    for (QGroupBox* frame : findChildren<QGroupBox*>())
        for (QLabel* label : frame->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            FitCaption(label);
    // A fixed dialog: from here on nothing the user chooses changes its size.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    // At this point size() includes any growth from the minimum-size constraint during the load;
    // centring comes after it so the final size is centred.
    setFixedSize(size());
    CentreOnScreen(this);
}

void ViewWindow::cmdOK_Click()
{
    // The window hides before okClicked is emitted, so the main window's handler runs with the
    // dialog out of sight. Accept then ends exec() with Accepted, and the pointer is restored
    // last.
    SetHourglass();
    hide();
    emit okClicked();
    accept();
    SetDefaultPointer();
}

void ViewWindow::cmdHelp_Click()
{
    // The band turns grey while help is shown. The key must be in the state before ShowHelp, since
    // the viewer reads it from there.
    SetBackColour(lblTitle, TitleGreyColour);
    s.HelpTopicKey = helpTopic_.toStdString();
    // The small viewer shows the text for the key, gives the title band its
    // colour back and empties the key when it closes.
    ShowHelp(HelpViewerKind::Small, this, lblTitle);
    // Focus goes back to OK once ShowHelp returns.
    cmdOK->setFocus();
}

}  // namespace dwello

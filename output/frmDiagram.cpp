/*
 * Shows the values of one room at one recorded time of a finished run, laid over a fixed SVG
 * picture of the house. BuildControls places the names, the room and time lists and the value
 * labels at fixed pixel positions that match the picture. Load fills the lists, picks room 1 and
 * the last time, and fills the labels. Choosing a room or a time writes RoomIdx or CurrentTime
 * into the shared state and calls SetForm. SetForm finds that time's row through DiagramRowAt and
 * writes each label through DiagramLabelText. paintEvent draws the picture beneath the child
 * widgets, and file faults go to notice_.
 */
#include "output/frmDiagram.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>

#include "shell/HelpTopics.h"
#include "shell/ProgramFolders.h"
#include "shell/UiHelpers.h"
#include "shell/WindowKeys.h"
#include "engine/TempFileReader.h"

namespace dwello {

namespace {

// The window and its picture share one coordinate system, in pixels
// (11910 x 8010 twips).
constexpr int kWidth = 794;
constexpr int kHeight = 534;
// The drawn edge of a window without a title bar: two lines.
constexpr int kEdgeWidth = 2;

// Geometry of the picture's elements (see Images/Dwello.svg).
constexpr int kSurfaceX = 150;
// The three surfaces stack 110 pixels apart, and their value lines sit 26, 44 and 62 below the
// top. So the second surface (top 222) shows them at y 248, 266 and 284.
constexpr int kSurfaceW = 168;
constexpr int kSurfaceTop[3] = {112, 222, 332};
constexpr int kSurfaceH = 96;
constexpr int kRoomAirX = 398;
constexpr int kRoomAirY = 112;
constexpr int kRoomAirW = 156;
constexpr int kLineH = 17;

// The label is translucent so the picture shows through; vertical centring is added to whatever
// horizontal alignment is given.
QLabel* ValueLabel(QWidget* parent, int x, int y, int w, Qt::Alignment align)
{
    auto* label = new QLabel(parent);
    label->setGeometry(x, y, w, kLineH);
    label->setAlignment(align | Qt::AlignVCenter);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAutoFillBackground(false);
    return label;
}

}  // namespace

// Empty folders fall back to the program's TempFiles and Images folders.
frmDiagram::frmDiagram(SimState& state, QWidget* parent, const QString& tempFolder,
                       const QString& imagesFolder)
    : QDialog(parent),
      state_(state),
      tempFolder_(tempFolder.isEmpty() ? TempFilesFolder() : tempFolder),
      imagesFolder_(imagesFolder.isEmpty() ? ImagesFolder() : imagesFolder),
      run_(state),
      notice_(this, QStringLiteral("Diagram"))
{
    SetTitleBar(this, TitleBar::None);
    BuildControls();
    Load();
}

void frmDiagram::BuildControls()
{
    setWindowTitle(QStringLiteral("Diagram"));
    setFixedSize(kWidth, kHeight);
    setFont(ProgramFont(8.25));
    {
        QPalette p = palette();
        p.setColor(QPalette::Window, BgrColor(0x8000000E));
        setPalette(p);
    }
    setAutoFillBackground(true);

    lblModelName = new QLabel("Dwello", this);
    lblModelName->setFont(ProgramFont(24, true));
    lblModelName->setAlignment(Qt::AlignCenter);
    lblModelName->setGeometry(8, 2, 140, 44);
    lblVersion = new QLabel(this);
    lblVersion->setAlignment(Qt::AlignCenter);
    lblVersion->setGeometry(8, 46, 140, 18);

    Label14 = new QLabel("Chemical:", this);
    Label13 = new QLabel("House:", this);
    lblChemName = new QLabel(this);
    lblHouseName = new QLabel(this);
    QFont nameFont = ProgramFont(9.75, true);
    QFont nameItalic = nameFont;
    nameItalic.setItalic(true);
    for (auto* l : {Label14, Label13}) {
        l->setFont(nameFont);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    for (auto* l : {lblChemName, lblHouseName}) {
        l->setFont(nameItalic);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    Label14->setGeometry(160, 12, 80, 22);
    lblChemName->setGeometry(246, 12, 250, 22);
    Label13->setGeometry(160, 38, 80, 22);
    lblHouseName->setGeometry(246, 38, 250, 22);

    lblRoom = new QLabel("Room", this);
    lblRoom->setGeometry(560, 8, 60, 18);
    cboRoom = new QComboBox(this);
    cboRoom->setGeometry(560, 28, 60, 26);
    lblTime = new QLabel("Time (h)", this);
    lblTime->setGeometry(636, 8, 140, 18);
    cboTime = new QComboBox(this);
    cboTime->setGeometry(636, 28, 140, 26);
    cboTime->setMaxVisibleItems(20);
    // Load fills both lists under signal blockers and calls these handlers itself, once each.
    connect(cboRoom, &QComboBox::currentIndexChanged, this, [this] { cboRoom_Click(); });
    connect(cboTime, &QComboBox::currentIndexChanged, this, [this] { cboTime_Click(); });

    // ---- Value labels, over the picture's elements ----
    const auto left = Qt::AlignLeft;
    const auto right = Qt::AlignRight;
    const auto centre = Qt::AlignHCenter;
    // Outdoor air and air circulator (house-wide).
    lblFugacity[0] = ValueLabel(this, 636, 106, 150, left);
    lblConc[0] = ValueLabel(this, 636, 124, 150, left);
    lblFugacity[1] = ValueLabel(this, 646, 250, 136, left);
    lblConc[1] = ValueLabel(this, 646, 268, 136, left);
    // Water.
    lblFugacity[2] = ValueLabel(this, 416, 489, 126, left);
    lblConc[2] = ValueLabel(this, 416, 506, 126, left);
    lblFluxEmis[0] = ValueLabel(this, 444, 448, 100, left);
    // Room air.
    lblFugacity[3] = ValueLabel(this, kRoomAirX + 6, kRoomAirY + 26, kRoomAirW - 10, left);
    lblConc[3] = ValueLabel(this, kRoomAirX + 6, kRoomAirY + 44, kRoomAirW - 10, left);
    lblAmount[0] = ValueLabel(this, kRoomAirX + 6, kRoomAirY + 62, kRoomAirW - 10, left);
    lblFluxEmis[1] = ValueLabel(this, 432, 80, 110, left);
    lblFluxReact[0] = ValueLabel(this, 602, 426, 100, left);
    // Surfaces, their emissions and reaction losses at the left edge, and the
    // flux pairs toward the room air (upper) and toward the surface (lower).
    for (int k = 0; k < 3; ++k) {
        const int top = kSurfaceTop[k];
        lblFugacity[4 + k] = ValueLabel(this, kSurfaceX + 8, top + 26, kSurfaceW - 12, left);
        lblConc[4 + k] = ValueLabel(this, kSurfaceX + 8, top + 44, kSurfaceW - 12, left);
        lblAmount[1 + k] = ValueLabel(this, kSurfaceX + 8, top + 62, kSurfaceW - 12, left);
        lblFluxEmis[2 + k] = ValueLabel(this, 2, top + 22, 98, right);
        lblFluxReact[1 + k] = ValueLabel(this, 2, top + 60, 98, right);
        const int cy = top + kSurfaceH / 2;
        lblFlux1[2 * k] = ValueLabel(this, 318, cy - 28, 80, centre);
        lblFlux1[2 * k + 1] = ValueLabel(this, 318, cy + 11, 80, centre);
    }
    // Outdoor air and air circulator flux pairs.
    lblFlux0[0] = ValueLabel(this, 554, 121, 74, centre);
    lblFlux0[1] = ValueLabel(this, 554, 160, 74, centre);
    lblFlux0[2] = ValueLabel(this, 554, 234, 74, centre);
    lblFlux0[3] = ValueLabel(this, 554, 273, 74, centre);

    // Blanks out the picture's water and its arrow when the room has none;
    // it ends above the window's drawn edge, which it would otherwise cover.
    Shape1 = new QWidget(this);
    // The height is 534 - 2 - 443 = 89, so the shape reaches y 532 and stops at the 2-pixel edge.
    Shape1->setGeometry(404, 443, 142, kHeight - kEdgeWidth - 443);
    Shape1->setAutoFillBackground(true);
    // lower() puts the shape under the other child widgets, but still above the picture painted on
    // the dialog itself.
    Shape1->lower();

    Label1 = new QLabel(
        "All emissions, fluxes and reaction losses are in units of ng/h. Amounts are the "
        "sorbed portion only.",
        this);
    Label1->setWordWrap(true);
    Label1->setGeometry(572, 458, 214, 40);
    Label1->setAttribute(Qt::WA_TranslucentBackground);

    cmdDiag_OK = new QPushButton("O&K", this);
    cmdDiag_Help = new QPushButton("&Help", this);
    for (auto* b : {cmdDiag_OK, cmdDiag_Help})
        b->setFont(ProgramFont(8.25, true));
    EnterPressesFocusedButton(this, cmdDiag_OK);
    cmdDiag_OK->setGeometry(600, 500, 88, 28);
    cmdDiag_Help->setGeometry(696, 500, 88, 28);
    connect(cmdDiag_OK, &QPushButton::clicked, this, &frmDiagram::cmdDiag_OK_Click);
    connect(cmdDiag_Help, &QPushButton::clicked, this, &frmDiagram::cmdDiag_Help_Click);
}

void frmDiagram::Load()
{
    // SetHourglass and SetDefaultPointer bracket the whole load, including the file reads.
    SetHourglass();
    CentreOnScreen(this);

    const QString picture = imagesFolder_ + "/Dwello.svg";
    // A missing picture leaves picture_ null; HasPicture then returns false and paintEvent draws
    // only the plain background.
    picture_ = QFile::exists(picture) ? new QSvgRenderer(picture, this) : nullptr;

    lblVersion->setText(QString::fromStdString(state_.VersionText));
    lblChemName->setText(QString::fromStdString(state_.SimChemName));
    lblHouseName->setText(QString::fromStdString(state_.SimHouseName));
    // A long name takes a smaller font, as in the result windows.
    for (QLabel* name : {lblChemName, lblHouseName})
        FitCaption(name);

    {
        // Signals are blocked so clearing and refilling do not run cboRoom_Click on a half-built
        // list. RoomIdx is then reset to 0, and the handler runs once, only when there is a room.
        const QSignalBlocker block(cboRoom);
        cboRoom->clear();
        for (int r = 1; r <= state_.RoomCount; ++r)
            cboRoom->addItem(QString::number(r));
        cboRoom->setCurrentIndex(cboRoom->count() > 0 ? 0 : -1);
    }
    state_.RoomIdx = 0;
    if (cboRoom->count() > 0)
        cboRoom_Click();

    SetComboTime();
    // The last recorded time is preselected without signals and then handled once, which runs
    // SetForm with both choices set.
    if (cboTime->count() > 0) {
        {
            const QSignalBlocker block(cboTime);
            cboTime->setCurrentIndex(cboTime->count() - 1);
        }
        cboTime_Click();
    }
    // With no time listed, this call leaves every label cleared.
    SetForm();
    SetDefaultPointer();
}

bool frmDiagram::HasPicture() const
{
    return picture_ && picture_->isValid();
}

void frmDiagram::paintEvent(QPaintEvent* event)
{
    // Base painting comes first, then the picture; child labels are painted afterwards, on top.
    QDialog::paintEvent(event);
    if (HasPicture()) {
        QPainter painter(this);
        picture_->render(&painter, QRectF(0, 0, kWidth, kHeight));
    }
}

QLabel* frmDiagram::Label(DiagramLabelArray array, int index) const
{
    // at() throws std::out_of_range for an index past an array's end instead of reading beyond it.
    // nullptr comes back only for a value outside the enum's cases.
    switch (array) {
    case DiagramLabelArray::Fugacity:
        return lblFugacity.at(index);
    case DiagramLabelArray::Conc:
        return lblConc.at(index);
    case DiagramLabelArray::Amount:
        return lblAmount.at(index);
    case DiagramLabelArray::FluxEmis:
        return lblFluxEmis.at(index);
    case DiagramLabelArray::FluxReact:
        return lblFluxReact.at(index);
    case DiagramLabelArray::Flux0:
        return lblFlux0.at(index);
    case DiagramLabelArray::Flux1:
        return lblFlux1.at(index);
    }
    return nullptr;
}

void frmDiagram::SetComboTime()
{
    const DiagramTimes list = DiagramTimeList(run_, tempFolder_.toStdString());
    {
        // The list is filled under a blocker so no handler runs; the caller chooses the time.
        const QSignalBlocker block(cboTime);
        cboTime->clear();
        cboTime->addItems(list.times);
    }
    notice_.Tell(list.fault);
}

void frmDiagram::SetForm()
{
    // The water labels and the blanking shape swap, so exactly one of them shows.
    const bool water = DiagramShowsWater(state_.RoomIdx, state_.HasBathroom);
    lblFugacity[2]->setVisible(water);
    lblConc[2]->setVisible(water);
    lblFluxEmis[0]->setVisible(water);
    Shape1->setVisible(!water);

    const auto clearLabels = [this] {
        for (const auto& field : DiagramLabelFields())
            Label(field.array, field.index)->clear();
    };
    // Without a time list (its file failed the reader's rule) no time is
    // chosen, and no value is shown.
    if (cboTime->count() == 0) {
        clearLabels();
        return;
    }
    const DiagramRow found = DiagramRowAt(run_, tempFolder_.toStdString(), state_.CurrentTime);
    if (!found.fault.empty()) {
        clearLabels();
        notice_.Tell(found.fault);
        return;
    }
    // With neither a fault nor a row, the labels keep what they showed last.
    if (!found.row)
        return;
    // The superscript-three text is passed on to each label's text.
    const QString cube = QString::fromStdString(state_.SuperscriptThree);
    for (const auto& field : DiagramLabelFields())
        Label(field.array, field.index)
            ->setText(DiagramLabelText(field, *found.row, state_.RoomIdx, cube));
}

void frmDiagram::cboRoom_Click()
{
    // Items are room numbers starting at 1. Text "2" gives RoomIdx 1, and text that is not a
    // positive number gives 0.
    const int room = cboRoom->currentText().toInt();
    state_.RoomIdx = static_cast<std::uint8_t>(room > 0 ? room - 1 : 0);
    SetForm();
}

void frmDiagram::cboTime_Click()
{
    // The text is parsed with the temporary-file number parser; text it rejects leaves CurrentTime
    // and the labels as they were. The value is narrowed to float for the state.
    const auto time = ParseTempFileNumber(cboTime->currentText().toStdString());
    if (!time)
        return;
    state_.CurrentTime = static_cast<float>(*time);
    SetForm();
}

void frmDiagram::cmdDiag_OK_Click()
{
    // okClicked is emitted before accept, while the dialog is still open.
    emit okClicked();
    accept();
}

void frmDiagram::cmdDiag_Help_Click()
{
    // The key is set before ShowHelp opens the viewer.
    state_.HelpTopicKey = "Diag";
    // The large viewer; the diagram has no title band for it to grey.
    ShowHelp(HelpViewerKind::Large, this, nullptr);
}

}  // namespace dwello

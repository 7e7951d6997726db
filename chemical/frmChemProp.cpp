/*
 * A modal dialog for entering one chemical's properties, with a list of names read from the
 * chemical table. The ChemDataControl keeps which table row is current and which record the
 * entries were loaded from; loading fills the boxes through ShowRecord, and the option groups and
 * "Negligible" boxes keep the frames, enabled boxes and half-life texts consistent. OK, Save,
 * Delete and New run the same steps in order: CheckFields sets Shell().FieldError, Search_ChemDB
 * sets ChemInDatabase and the current row, CompareFields sets EntryMatchesRecord, and the caller
 * reads those flags to decide. A snapshot is taken through CancelChemProp after loading and
 * written back by Cancel.
 */
#include "chemical/frmChemProp.h"

#include "chemical/CancelChemProp.h"
#include "shell/DialogBits.h"
#include "shell/DatabaseFlow.h"
#include "chemical/frmConfirmChem.h"
#include "chemical/frmdbClarify.h"
#include "shell/AppState.h"
#include "shell/HelpTopics.h"
#include "shell/Format.h"
#include "shell/MessageBox.h"
#include "shell/NorvCheckBox.h"
#include "shell/NumericCheck.h"
#include "shell/UiHelpers.h"
#include "shell/WindowKeys.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace dwello {

// ---------------------------------------------------------------------------
// The data control

ChemicalTable ChemDataControl::Table() const
{
    // A new table object on each call, built from the database path in the state as it stands at
    // that moment.
    return ChemicalTable(QString::fromStdString(State().DatabasePath));
}

DbResult<ChemicalRecord> ChemDataControl::Read(LoadedRecord* loaded) const
{
    const ChemicalTable table = Table();
    // Without a current row no read is made: the result carries the table's noneChosen status and
    // an empty record.
    return CurrentRow ? table.read(*CurrentRow, loaded) : DbResult<ChemicalRecord>{table.noneChosen(), {}};
}

// Box order of the dialog: air, aerosols/dust, soft surfaces, hard surfaces, wallboard, so index i
// goes with txtHL[i] and chkHL[i].
std::array<StoredNumber, 5> HalfLives(const ChemicalRecord& r)
{
    return {r.HLAir_h, r.HLAero_h, r.HLSoft_h, r.HLHard_h, r.HLWall_h};
}

// Same order as the txtKaw boxes and as the option indices: 0 Kaw, 1 Henry, 2 to 4 the solubility
// group.
std::array<StoredNumber, 5> KawValues(const ChemicalRecord& r)
{
    return {r.Kaw, r.Henry, r.WatSol, r.VapPress, r.MeltPt};
}

// ---------------------------------------------------------------------------
// Building the dialog

namespace {

const QString kDegree = QStringLiteral("\u00B0C");
const QString kCubed = QStringLiteral("\u00B3");

// Positions and sizes are in twips, turned into pixels by PlaceTwips; a label is 285 twips high
// unless given otherwise.
QLabel* MakeLabel(QWidget* parent, const QString& text, double left, double top, double width,
                  double height = 285, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(align);
    PlaceTwips(label, left, top, width, height);
    return label;
}

// Every entry box is 315 twips high; only the width changes between groups.
QLineEdit* MakeBox(QWidget* parent, double left, double top, double width = 1260)
{
    auto* box = new QLineEdit(parent);
    PlaceTwips(box, left, top, width, 315);
    return box;
}

QGroupBox* MakeFrame(QWidget* parent, const QString& title, double left, double top,
                     double width, double height, bool bold = true)
{
    auto* frame = new QGroupBox(title, parent);
    // An untitled frame keeps the normal font, as there is no title to make bold.
    if (bold && !title.isEmpty()) {
        QFont font = frame->font();
        font.setBold(true);
        frame->setFont(font);
    }
    PlaceTwips(frame, left, top, width, height);
    return frame;
}

// A bold frame title must not make its children bold.
void UnboldChildren(QGroupBox* frame, const QFont& normal)
{
    // Children take the dialog's normal font back, since a font set on the frame would otherwise
    // pass to the labels and boxes inside it.
    for (QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->setFont(normal);
}

}  // namespace

frmChemProp::frmChemProp(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Chemical Properties"));
    SetTitleBar(this, TitleBar::None);
    setModal(true);
    setFont(ProgramFont(8));
    setFixedSize(TwipsToPixels(8805), TwipsToPixels(6585));
    // Controls must exist before they are connected, and handlers are connected before Form_Load
    // so that texts set while loading already reach their change handlers.
    BuildControls();
    ConnectHandlers();
    Form_Load();
}

frmChemProp::~frmChemProp()
{
    DisconnectControls(this);
}

void frmChemProp::BuildControls()
{
    const QFont normal = font();

    lblTitle = new QLabel(this);
    MakeTitleBandLabel(lblTitle, QStringLiteral("Chemical Properties"));
    PlaceTwips(lblTitle, 0, 0, 8805, 300);

    MakeLabel(this, QStringLiteral("Chemical Name"), 120, 495, 1380);
    cboChemName = new NameBox(this);
    cboChemName->setMaxVisibleItems(15);
    PlaceTwips(cboChemName, 1560, 480, 4560, 330);
    cmdNewChem = new QPushButton(QStringLiteral("&New Chemical"), this);
    PlaceTwips(cmdNewChem, 6480, 450, 2085, 390);

    // Molar mass, molar volume and data temperature.
    QGroupBox* fmProps = MakeFrame(this, QString(), 120, 960, 3840, 1380);
    MakeLabel(fmProps, QStringLiteral("Molar Mass"), 120, 195, 1560);
    txtMolMass = MakeBox(fmProps, 1740, 180);
    MakeLabel(fmProps, QStringLiteral("g/mol"), 3090, 195, 720);
    MakeLabel(fmProps, QStringLiteral("Molar Volume"), 120, 600, 1560);
    txtMolVol = MakeBox(fmProps, 1740, 585);
    MakeLabel(fmProps, QStringLiteral("cm") + kCubed + QStringLiteral("/mol"), 3090, 600, 720);
    MakeLabel(fmProps, QStringLiteral("Data Temperature"), 120, 1005, 1560);
    txtDataTemp = MakeBox(fmProps, 1740, 990);
    MakeLabel(fmProps, kDegree, 3090, 1005, 720);

    // Reaction half-lives with their "Negligible" boxes.
    fmHL = MakeFrame(this, QStringLiteral("Reaction Half-lives  (h)"), 120, 2460, 3840, 2520);
    MakeLabel(fmHL, QStringLiteral("Negligible"), 2910, 270, 900, 255, Qt::AlignCenter);
    const std::array<QString, 5> hlNames{QStringLiteral("Air"), QStringLiteral("Aerosols/Dust"),
                                         QStringLiteral("Soft Surfaces"),
                                         QStringLiteral("Hard Surfaces"),
                                         QStringLiteral("Wallboard")};
    for (int i = 0; i < 5; ++i) {
        // Rows are 385 twips apart: row 2 is at 570 + 770 = 1340.
        const double top = 570 + 385 * i;
        MakeLabel(fmHL, hlNames[i], 120, top + 15, 1560);
        txtHL[i] = MakeBox(fmHL, 1740, top, 1380);
        chkHL[i] = new NorvCheckBox(fmHL);
        chkHL[i]->setBackColor(0xFFFFFF);
        PlaceTwips(chkHL[i], 3240, top + 30, 255, 255);
    }
    UnboldChildren(fmHL, normal);

    // Partition coefficient options and the two coefficient frames.
    QGroupBox* fmPart =
        MakeFrame(this, QStringLiteral("Partition Coefficient Options"), 4080, 960, 4605, 660);
    optPart[0] = new QRadioButton(QStringLiteral("log Koa and Kaw"), fmPart);
    PlaceTwips(optPart[0], 180, 285, 2100, 285);
    optPart[1] = new QRadioButton(QStringLiteral("log Kow and Kaw"), fmPart);
    PlaceTwips(optPart[1], 2400, 285, 2100, 285);
    UnboldChildren(fmPart, normal);

    // The Koa and Kow frames share one place; optPart_Click shows one and hides the other.
    fmKoa = MakeFrame(this, QStringLiteral("Koa"), 4080, 1680, 4605, 660);
    MakeLabel(fmKoa, QStringLiteral("log Koa"), 390, 285, 1500);
    txtKoa = MakeBox(fmKoa, 2400, 270, 1125);
    UnboldChildren(fmKoa, normal);
    fmKow = MakeFrame(this, QStringLiteral("Kow"), 4080, 1680, 4605, 660);
    MakeLabel(fmKow, QStringLiteral("log Kow"), 390, 285, 1500);
    txtKow = MakeBox(fmKow, 2400, 270, 1125);
    UnboldChildren(fmKow, normal);

    // Air-water partition data.
    fmKaw = MakeFrame(this, QStringLiteral("Kaw Options"), 4080, 2400, 4605, 2580);
    const std::array<QString, 5> kawNames{
        QStringLiteral("Kaw"), QStringLiteral("Henry's Law Constant"),
        QStringLiteral("Water Solubility"), QStringLiteral("Vapour Pressure"),
        QStringLiteral("Melting Point")};
    const std::array<QString, 5> kawUnits{
        QString(), QStringLiteral("Pa.m") + kCubed + QStringLiteral("/mol"),
        QStringLiteral("g/m") + kCubed, QStringLiteral("Pa"), kDegree};
    for (int i = 0; i < 5; ++i) {
        // Rows are 420 twips apart, e.g. row 4 at 1950. Only rows 0 to 2 get an option button, as
        // option 2 covers rows 2 to 4 together; row 0 gets no unit label.
        const double top = 330 + 420 * i;
        if (i < 3) {
            optKaw[i] = new QRadioButton(fmKaw);
            PlaceTwips(optKaw[i], 90, top, 285, 285);
        }
        lblKaw[i] = MakeLabel(fmKaw, kawNames[i], 390, top, 1980);
        txtKaw[i] = MakeBox(fmKaw, 2400, top - 15, 1125);
        if (i > 0)
            lblKawUnits[i] = MakeLabel(fmKaw, kawUnits[i], 3585, top, 960);
    }
    UnboldChildren(fmKaw, normal);

    // Database operations and the dialog's buttons.
    QGroupBox* fmDB = MakeFrame(this, QStringLiteral("Database Operations"), 120, 5100, 3840, 960);
    cmdSave = new QPushButton(QStringLiteral("Save"), fmDB);
    PlaceTwips(cmdSave, 300, 360, 1500, 420);
    cmdDBDel = new QPushButton(QStringLiteral("Delete"), fmDB);
    PlaceTwips(cmdDBDel, 2040, 360, 1500, 420);
    UnboldChildren(fmDB, normal);

    cmdCPOK = new QPushButton(QStringLiteral("O&K"), this);
    PlaceTwips(cmdCPOK, 4560, 5460, 1215, 420);
    cdmCPCanc = new QPushButton(QStringLiteral("&Cancel"), this);
    PlaceTwips(cdmCPCanc, 5940, 5460, 1215, 420);
    cmdCPHelp = new QPushButton(QStringLiteral("&Help"), this);
    PlaceTwips(cmdCPHelp, 7320, 5460, 1215, 420);
    EnterPressesFocusedButton(this, cmdCPOK);

    // No option is selected when the dialog is created.
    fmKow->setVisible(false);

    // Every label and button except the title band has its caption fitted.
    for (QWidget* w : findChildren<QWidget*>())
        if (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w))
            if (w != lblTitle)
                FitCaption(w);
}

void frmChemProp::ConnectHandlers()
{
    // A pick from the list loads that record; typing in the name only clears a failed-check
    // highlight.
    connect(cboChemName, &QComboBox::activated, this, [this] { cboChemName_Click(); });
    connect(cboChemName, &QComboBox::editTextChanged, this, [this] { cboChemName_Change(); });
    for (int i = 0; i < 2; ++i)
        connect(optPart[i], &QRadioButton::clicked, this, [this, i] {
            // A click selects its option, also the one already selected.
            CheckOption(optPart, i);
            optPart_Click(i);
        });
    for (int i = 0; i < 3; ++i)
        connect(optKaw[i], &QRadioButton::clicked, this, [this, i] {
            CheckOption(optKaw, i);
            optKaw_Click(i);
        });
    for (int i = 0; i < 5; ++i) {
        connect(chkHL[i], &NorvCheckBox::Click, this, [this, i] { chkHL_Click(i); });
        connect(txtHL[i], &QLineEdit::textChanged, this, [this, i] { txtHL_Change(i); });
    }
    // Any edit clears the highlight that a failed field check left on the box.
    for (QLineEdit* box : {txtMolMass, txtMolVol, txtDataTemp, txtKoa, txtKow})
        connect(box, &QLineEdit::textChanged, this, [box] { ClearHighlight(box); });
    for (QLineEdit* box : txtKaw)
        connect(box, &QLineEdit::textChanged, this, [box] { ClearHighlight(box); });

    std::vector<QLineEdit*> boxes{txtMolMass, txtMolVol, txtDataTemp, txtKoa, txtKow};
    boxes.insert(boxes.end(), txtHL.begin(), txtHL.end());
    boxes.insert(boxes.end(), txtKaw.begin(), txtKaw.end());
    // Every entry box passes its key presses through eventFilter, which handles Up and Down.
    for (QLineEdit* box : boxes)
        box->installEventFilter(this);

    connect(cmdCPOK, &QPushButton::clicked, this, &frmChemProp::cmdCPOK_Click);
    connect(cdmCPCanc, &QPushButton::clicked, this, &frmChemProp::cdmCPCanc_Click);
    connect(cmdNewChem, &QPushButton::clicked, this, &frmChemProp::cmdNewChem_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmChemProp::cmdSave_Click);
    connect(cmdDBDel, &QPushButton::clicked, this, &frmChemProp::cmdDBDel_Click);
    connect(cmdCPHelp, &QPushButton::clicked, this, &frmChemProp::cmdCPHelp_Click);
}

// ---------------------------------------------------------------------------
// Loading and picking

void frmChemProp::Form_Load()
{
    // A fresh opening starts with no database operation pending and no field error.
    State().DbOperation = DatabaseOperation::NoOperation;
    Shell().FieldError = false;
    CentreOnScreen(this);
    SetHourglass();

    // Until a record says otherwise (and for an empty table, or a typed-in
    // chemical) the first option of each group is chosen, so that the check
    // and the state always agree on which values are current.
    SelectPart(0);
    SelectKaw(0);

    // A database file that cannot be read is said at once; the dialog then
    // opens with an empty list, which the next opening reads again. A first
    // record that cannot be read is said too, and nothing of it, not even its
    // name, is shown.
    LoadNamesAndFirstRecord(*cboChemName, dBChemData.Table(), [this] { return dBChemData.Table().check(); },
                            dBChemData.CurrentRow, [this] { return SetFormValues(); }, parentWidget());

    // The snapshot is taken after loading, so Cancel brings back exactly what the dialog showed on
    // opening.
    State().TakeOriginals = true;
    CancelChemProp(*this);
    SetDefaultPointer();
}

void frmChemProp::setVisible(bool visible)
{
    // Only on a later showing (openedBefore_ already set), and only when ReadUnreadNamesAtOpening
    // reports that it loaded the names and first record, is a new snapshot taken.
    if (visible && !isVisible() && openedBefore_
        && ReadUnreadNamesAtOpening(*cboChemName, dBChemData.Table(),
                                    [this] { return dBChemData.Table().check(); }, dBChemData.CurrentRow,
                                    [this] { return SetFormValues(); }, parentWidget())) {
        // The first record, loaded as at a first opening, is what Cancel
        // brings back.
        State().TakeOriginals = true;
        CancelChemProp(*this);
    }
    // Set by the first showing and never reset by hiding.
    openedBefore_ = openedBefore_ || visible;
    QDialog::setVisible(visible);
}

void frmChemProp::ShowName(const QString& name, std::optional<RowId> row)
{
    cboChemName->ShowName(name, row);
}

void frmChemProp::cboChemName_Click()
{
    ClearHighlight(cboChemName);
    // An empty pick loads nothing.
    if (cboChemName->currentText().isEmpty())
        return;
    LoadPickedName(*cboChemName, dBChemData.Table(), dBChemData.CurrentRow,
                   [this] { return SetFormValues(); }, this);
}

void frmChemProp::cboChemName_Change()
{
    ClearHighlight(cboChemName);
}

bool frmChemProp::SetFormValues()
{
    LoadedRecord loaded;
    const DbResult<ChemicalRecord> record = dBChemData.Read(&loaded);
    // A record that cannot be read is reported, and every control keeps what
    // it showed; the callers put back the name that goes with it.
    if (!ReadSucceededElseReport(record.status, isVisible() ? this : parentWidget()))
        return false;
    ShowRecord(record.value);
    // Loaded records which stored record the entries now come from; HeldRow(), CompareFields and
    // the cancel snapshot use it.
    dBChemData.Loaded = loaded;
    return true;
}

void frmChemProp::ShowRecord(const ChemicalRecord& r)
{
    SetFieldText(txtMolMass, StoredText(r.MolarMass));
    SetFieldText(txtMolVol, StoredText(r.MolarVol));
    SetFieldText(txtDataTemp, StoredText(r.DataTemp));

    const std::array<StoredNumber, 5> hl = HalfLives(r);
    for (int i = 0; i < 5; ++i)
        chkHL[i]->setValue(hl[i] == NegligibleHalfLife ? 1 : 0);
    for (int i = 0; i < 5; ++i) {
        SetFieldText(txtHL[i], StoredText(hl[i]));
        // The change rule runs also when the text was already there.
        txtHL_Change(i);
    }

    // A flag other than 0 or 1 leaves the partition option and both coefficient boxes as they
    // were.
    if (r.PartitionFlag == 0) {
        SelectPart(0);
        SetFieldText(txtKoa, StoredText(r.LogKoa));
        txtKow->clear();
    } else if (r.PartitionFlag == 1) {
        SelectPart(1);
        txtKoa->clear();
        SetFieldText(txtKow, StoredText(r.LogKow));
    }

    if (r.KawFlag == 0 || r.KawFlag == 1 || r.KawFlag == 2) {
        SelectKaw(*r.KawFlag);
        const std::array<StoredNumber, 5> kaw = KawValues(r);
        for (int i = 0; i < 5; ++i) {
            // Flag 0 or 1 fills only its own box; flag 2 fills boxes 2 to 4. Every other box is
            // cleared, e.g. flag 1 clears boxes 0, 2, 3 and 4.
            const bool shown = (*r.KawFlag < 2) ? i == *r.KawFlag : i >= 2;
            if (shown)
                SetFieldText(txtKaw[i], StoredText(kaw[i]));
            else
                txtKaw[i]->clear();
        }
        // The focus moves to OK only when the record carried a usable air-water flag.
        cmdCPOK->setFocus(Qt::OtherFocusReason);
    }
}

// ---------------------------------------------------------------------------
// Option groups

std::optional<int> frmChemProp::SelectedPart() const
{
    return CheckedOption(optPart);
}

std::optional<int> frmChemProp::SelectedKaw() const
{
    return CheckedOption(optKaw);
}

void frmChemProp::SelectPart(std::optional<int> index)
{
    // The comparison is made before checking, so the handler runs only on a real change to a
    // chosen option; an empty index unchecks the group without running it.
    const bool changed = SelectedPart() != index;
    CheckOption(optPart, index);
    if (index && changed)
        optPart_Click(*index);
}

void frmChemProp::SelectKaw(std::optional<int> index)
{
    const bool changed = SelectedKaw() != index;
    CheckOption(optKaw, index);
    if (index && changed)
        optKaw_Click(*index);
}

void frmChemProp::optPart_Click(int index)
{
    fmKoa->setVisible(index == 0);
    fmKow->setVisible(index == 1);
    fmKaw->setVisible(true);
}

void frmChemProp::optKaw_Click(int index)
{
    // Checked here too, so a direct call from SelectKaw or ShowRecord leaves the button in step
    // with the boxes.
    CheckOption(optKaw, index);
    for (int i = 0; i < 5; ++i) {
        // Index 0 or 1 enables only its own row; index 2 enables rows 2 to 4 and disables rows 0
        // and 1.
        const bool on = index < 2 ? i == index : i >= 2;
        txtKaw[i]->setEnabled(on);
        lblKaw[i]->setEnabled(on);
        if (lblKawUnits[i])
            lblKawUnits[i]->setEnabled(on);
    }
    // The focus goes into the single box of option 0 or 1; option 2 has three boxes and leaves the
    // focus where it is.
    if (index < 2)
        txtKaw[index]->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------
// Half-lives and their "Negligible" boxes

void frmChemProp::chkHL_Click(int index)
{
    // Ticking keeps the current text and shows the negligible value; unticking brings the kept
    // text back. A value other than 0 or 1 changes nothing.
    if (chkHL[index]->Value() == 1) {
        SavedHalfLifeText[index] = txtHL[index]->text();
        SetFieldText(txtHL[index], FormatForDisplay(NegligibleHalfLife));
    } else if (chkHL[index]->Value() == 0) {
        SetFieldText(txtHL[index], SavedHalfLifeText[index]);
    }
}

void frmChemProp::txtHL_Change(int index)
{
    ClearHighlight(txtHL[index]);
    const QString text = txtHL[index]->text();
    // A text whose value reaches NegligibleHalfLife counts as negligible and ticks the box; any
    // lower value, an empty text included, is kept as the text to bring back and unticks it.
    if (Val(text) >= NegligibleHalfLife) {
        chkHL[index]->setValue(1);
    } else {
        SavedHalfLifeText[index] = text;
        chkHL[index]->setValue(0);
    }
}

// ---------------------------------------------------------------------------
// Arrow keys

QWidget* frmChemProp::ArrowTarget(QWidget* box, bool up) const
{
    // Up and Down walk name, molar mass, molar volume, data temperature, the five half-lives, the
    // shown coefficient box, the air-water boxes and Save, in that order.
    if (box == txtMolMass)
        return up ? static_cast<QWidget*>(cboChemName) : txtMolVol;
    if (box == txtMolVol)
        return up ? txtMolMass : txtDataTemp;
    if (box == txtDataTemp)
        return up ? txtMolVol : txtHL[0];
    for (int i = 0; i < 5; ++i) {
        if (box != txtHL[i])
            continue;
        if (up)
            return i == 0 ? txtDataTemp : txtHL[i - 1];
        if (i < 4)
            return txtHL[i + 1];
        // From the last half-life, Down goes to the coefficient box of the chosen partition
        // option; with none chosen there is no target.
        if (optPart[0]->isChecked())
            return txtKoa;
        if (optPart[1]->isChecked())
            return txtKow;
        return nullptr;
    }
    if (box == txtKoa)
        return up ? static_cast<QWidget*>(txtHL[4]) : cmdSave;
    if (box == txtKow)
        return up ? txtHL[4] : txtKaw[0];
    for (int i = 0; i < 5; ++i) {
        if (box != txtKaw[i])
            continue;
        if (up)
            return i == 0 ? txtKow : txtKaw[i - 1];
        return i < 4 ? static_cast<QWidget*>(txtKaw[i + 1]) : cmdSave;
    }
    return nullptr;
}

bool frmChemProp::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            // A target that cannot take the focus now (a hidden frame, a
            // disabled option's box) leaves the focus where it is.
            QWidget* target = ArrowTarget(static_cast<QWidget*>(watched), key == Qt::Key_Up);
            // The key is consumed even when there is no target, so Up and Down never reach the box
            // itself.
            if (target && target->isEnabled() && target->isVisibleTo(this))
                target->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    // Every other event takes the normal path.
    return QDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Search, comparison and assignment

bool frmChemProp::Search_ChemDB()
{
    // Reset first, so a search that fails leaves the chemical counted as not stored.
    Shell().ChemInDatabase = false;
    SetHourglass();
    // The held row is passed so that a name held by several records resolves to the one the
    // entries came from.
    const auto found = dBChemData.Table().find(cboChemName->currentText(), dBChemData.HeldRow());
    // A table that cannot be read is no table without the name: the search
    // has no answer, and the data control stays where it was. Nor is a name
    // that stands for several records and none of them the one the entries
    // came from.
    const bool read = ReadSucceededElseReport(found.status, this);
    if (read) {
        Shell().ChemInDatabase = found.value.has_value();
        // Empty when the name was not found, which leaves no current row for later reads.
        dBChemData.CurrentRow = found.value;
    }
    SetDefaultPointer();
    return read;
}

bool frmChemProp::CompareFields()
{
    Shell().EntryMatchesRecord = true;
    SetHourglass();
    LoadedRecord loaded;
    const DbResult<ChemicalRecord> read = dBChemData.Read(&loaded);
    // Entries not loaded from this record are compared with it as it is
    // now, and a change then goes over it as it is now.
    const bool fieldsRead = read.ok() || read.status.fault == DbFault::BadRecord;
    if (fieldsRead && (!dBChemData.Loaded || dBChemData.Loaded->row != loaded.row))
        dBChemData.Loaded = loaded;
    if (!ReadSucceededElseReport(read.status, this)) {
        Shell().EntryMatchesRecord = false;
        SetDefaultPointer();
        // A BadRecord fault returns true with EntryMatchesRecord false, so callers carry on as for
        // changed entries; every other failure returns false and ends the caller.
        return read.status.fault == DbFault::BadRecord;
    }
    const ChemicalRecord& r = read.value;
    bool same = true;
    // A stored field without a value equals only an empty box.
    auto equal = [&same](const StoredNumber& stored, const QLineEdit* box) {
        // Once one pair differs, same stays false and later comparisons are skipped by the &&.
        same = same && EntryEqualsStored(box->text(), stored);
    };
    {
        equal(r.MolarMass, txtMolMass);
        equal(r.MolarVol, txtMolVol);
        equal(r.DataTemp, txtDataTemp);
        const std::array<StoredNumber, 5> hl = HalfLives(r);
        for (int i = 0; i < 5; ++i)
            equal(hl[i], txtHL[i]);

        // With no option chosen the group is not compared; otherwise the stored flag must equal
        // the chosen index, and only that option's boxes are compared.
        if (const std::optional<int> part = SelectedPart()) {
            same = same && r.PartitionFlag == *part;
            // Option 1 compares the stored LogKow with txtKow; option 0 the stored LogKoa with
            // txtKoa.
            equal(*part == 0 ? r.LogKoa : r.LogKow, *part == 0 ? txtKoa : txtKow);
        }
        if (const std::optional<int> kaw = SelectedKaw()) {
            same = same && r.KawFlag == *kaw;
            if (*kaw == 0) {
                equal(r.Kaw, txtKaw[0]);
            } else if (*kaw == 1) {
                equal(r.Henry, txtKaw[1]);
            } else {
                equal(r.WatSol, txtKaw[2]);
                equal(r.VapPress, txtKaw[3]);
                equal(r.MeltPt, txtKaw[4]);
            }
        }
    }
    Shell().EntryMatchesRecord = same;
    SetDefaultPointer();
    return true;
}

void frmChemProp::AssignVar()
{
    SimState& s = State();
    s.SimChemName = cboChemName->currentText().toStdString();
    s.ChemMolarMass = Val(txtMolMass->text());
    // Converted from cm3/mol to m3/mol: 150 becomes 1.5e-4.
    s.ChemMolarVol = Val(txtMolVol->text()) / 1e6;
    s.ChemDataTemp = Val(txtDataTemp->text());
    // Converted from degrees C to kelvin: 25 becomes 298.15.
    s.ChemDataTemp_K = Val(txtDataTemp->text()) + 273.15;
    // The boxes run air first; the state's table puts the aerosols first.
    s.ChemHL_h[Compartment::Air] = Val(txtHL[0]->text());
    s.ChemHL_h[Compartment::Aerosol] = Val(txtHL[1]->text());
    s.ChemHL_h[Compartment::SoftSurfaces] = Val(txtHL[2]->text());
    s.ChemHL_h[Compartment::HardSurfaces] = Val(txtHL[3]->text());
    s.ChemHL_h[Compartment::Wallboard] = Val(txtHL[4]->text());

    // Only the chosen option's values and option are written; the state keeps whatever it held for
    // the others.
    if (optPart[0]->isChecked()) {
        s.ChemLogKoa = Val(txtKoa->text());
        s.ChemPartitionOpt = PartitionOption::LogKoaAndKaw;
    } else if (optPart[1]->isChecked()) {
        s.ChemLogKow = Val(txtKow->text());
        s.ChemPartitionOpt = PartitionOption::LogKowAndKaw;
    }

    if (optKaw[0]->isChecked()) {
        s.ChemKaw = Val(txtKaw[0]->text());
        s.ChemKawOpt = KawOption::Kaw;
    } else if (optKaw[1]->isChecked()) {
        s.ChemHenry = Val(txtKaw[1]->text());
        s.ChemKawOpt = KawOption::HenryConstant;
    } else if (optKaw[2]->isChecked()) {
        s.ChemWatSol = Val(txtKaw[2]->text());
        s.ChemVapPress = Val(txtKaw[3]->text());
        s.ChemMeltPt = Val(txtKaw[4]->text());
        s.ChemKawOpt = KawOption::SolubilityVapourPressure;
    }
}

// ---------------------------------------------------------------------------
// Buttons

void frmChemProp::cmdCPOK_Click()
{
    ShellState& m = Shell();
    m.FieldError = false;
    SetHourglass();
    // The preset answer is what the test below reads when no question is asked.
    m.ContinueAnswer = QStringLiteral("1");
    CheckFields();
    // A bad field ends OK with its message; so does a search or comparison
    // that could not read the table.
    if (m.FieldError || !Search_ChemDB() || (m.ChemInDatabase && !CompareFields())) {
        SetDefaultPointer();
        return;
    }
    // The question is asked when the chemical is not stored or its entries differ from the stored
    // record.
    const bool ask = !m.ChemInDatabase || !m.EntryMatchesRecord;
    if (ask) {
        SetDefaultPointer();
        m.ContinueAnswer = QString::number(
            ShowMessage(m.ContinueUnsavedPrompt, m.OkCancelStyle, m.UnsavedInfoTitle, this));
    }
    if (StyleNumber(m.ContinueAnswer) == MsgResult::OK) {
        AssignVar();
        State().DbOperation = DatabaseOperation::NoOperation;
        // The dialog closes as accepted before the callback and the signal run.
        QDialog::done(QDialog::Accepted);
        if (onAccepted)
            onAccepted();
        emit StepAccepted();
    }
    SetDefaultPointer();
}

void frmChemProp::cdmCPCanc_Click()
{
    // The snapshot is written back before the dialog closes.
    State().RestoreOriginals = true;
    CancelChemProp(*this);
    State().DbOperation = DatabaseOperation::NoOperation;
    QDialog::done(QDialog::Rejected);
}

void frmChemProp::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FocusAtOpening(cmdCPOK);
}

void frmChemProp::reject()
{
    // Escape and the window's close go through Cancel, so they restore the snapshot too.
    cdmCPCanc_Click();
}

void frmChemProp::cmdNewChem_Click()
{
    ShellState& m = Shell();
    auto ask = [this, &m] {
        m.MsgAnswer = QString::number(
            ShowMessage(m.ClearUnsavedPrompt, m.OkCancelStyle, m.UnsavedInfoTitle, this));
        return StyleNumber(m.MsgAnswer) == MsgResult::OK;
    };
    // The search comes first so ChemInDatabase is current for the branch below.
    if (!Search_ChemDB())
        return;
    if (!m.ChemInDatabase) {
        if (!ask())
            return;
    } else {
        m.FieldError = false;
        // For a stored chemical, entries that match it, or that failed a field check, are cleared
        // without asking.
        CheckFields();
        if (!CompareFields())
            return;
        if (!m.EntryMatchesRecord && !m.FieldError && !ask())
            return;
    }
    ClearFields();
}

void frmChemProp::ClearFields()
{
    // The entries no longer come from a stored record.
    dBChemData.Loaded.reset();
    cboChemName->setEditText(QString());
    for (QLineEdit* box : {txtMolMass, txtMolVol, txtDataTemp, txtKoa, txtKow})
        box->clear();
    for (QLineEdit* box : txtHL)
        box->clear();
    for (QLineEdit* box : txtKaw)
        box->clear();
    // The first partition option is chosen again; its handler runs only if it was not chosen
    // already.
    SelectPart(0);
    // The air-water option stays; a dialog that never had one gets the first.
    if (!SelectedKaw())
        SelectKaw(0);
    cboChemName->setFocus(Qt::OtherFocusReason);
}

void frmChemProp::cmdSave_Click()
{
    ShellState& m = Shell();
    m.FieldError = false;
    SetHourglass();
    CheckFields();
    if (m.FieldError) {
        SetDefaultPointer();
        return;
    }
    State().DbOperation = DatabaseOperation::NoOperation;
    // The search and comparison run only when every field passed; either failing stops Save.
    if (!Search_ChemDB() || (m.ChemInDatabase && !CompareFields())) {
        SetDefaultPointer();
        return;
    }
    // A stored chemical with the same entries cannot be saved again; one with different entries
    // opens the clarification dialog; a new name opens the confirmation for an addition.
    if (m.ChemInDatabase) {
        if (m.EntryMatchesRecord) {
            SetDefaultPointer();
            m.MsgAnswer = QString::number(
                ShowMessage(m.ChemExistsPrompt, m.FieldCheckStyle, m.CannotSaveChemTitle, this));
            State().DbOperation = DatabaseOperation::NoOperation;
        } else {
            State().DbOperation = DatabaseOperation::ChemClarification;
            SetBackColour(lblTitle, TitleGreyColour);
            SetDefaultPointer();
            frmdbClarify clarify(ChemicalClarifySide(*this), this);
            RunModal(&clarify);
        }
    } else {
        State().DbOperation = DatabaseOperation::ChemAddition;
        SetBackColour(lblTitle, TitleGreyColour);
        SetDefaultPointer();
        ShowChemConfirmation(*this, QString(), this);
    }
    SetDefaultPointer();
}

void frmChemProp::cmdDBDel_Click()
{
    State().DbOperation = DatabaseOperation::NoOperation;
    if (!Search_ChemDB())
        return;
    // A stored chemical leads to a database deletion, an unstored one to the simulation deletion,
    // both through the same confirmation dialog.
    State().DbOperation = Shell().ChemInDatabase ? DatabaseOperation::ChemDeletion
                                                 : DatabaseOperation::ChemSimulationDeletion;
    SetBackColour(lblTitle, TitleGreyColour);
    ShowChemConfirmation(*this, QString(), this);
}

void frmChemProp::cmdCPHelp_Click()
{
    SetBackColour(lblTitle, TitleGreyColour);
    cmdCPOK->setFocus(Qt::OtherFocusReason);
    // The help viewer opens on the chemical properties topic.
    State().HelpTopicKey = "ChemProp";
    ShowHelp(HelpViewerKind::Large, this, lblTitle);
}

}  // namespace dwello

/*
 * Shows the confirmation step for an addition, change or deletion in the chemical table, or for a
 * deletion from the simulation, and carries out the write when the user accepts. FormSettings
 * picks texts by State().DbOperation: additions, changes and simulation deletions copy the
 * chemical dialog's typed entries into read-only labels, while a table deletion reads the stored
 * record and shows that. On OK the record is added or changed from those labels, or deleted as it
 * was shown, and UpdateChemProp then reloads the chemical dialog through ReloadAfterOperation.
 * ShowChemConfirmation is the entry point: it skips the dialog when the record to delete could not
 * be loaded, and reports whether the write failed. State().DbOperation must stay set until the
 * reload has run, because Done reads it.
 */
#include "chemical/frmConfirmChem.h"

#include "shell/ElidedLabel.h"
#include "shell/FittedLabel.h"
#include "shell/DialogBits.h"
#include "shell/DatabaseFlow.h"
#include "chemical/frmChemProp.h"
#include "shell/AppState.h"
#include "shell/MessageBox.h"
#include "shell/HelpTopics.h"
#include "shell/NorvCheckBox.h"
#include "shell/NumericCheck.h"
#include "shell/UiHelpers.h"
#include "shell/WindowKeys.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlRecord>
#include <QStyle>

namespace dwello {

namespace {

// Superscript three and degrees Celsius, joined into the captions and unit labels.
const QString kCubed = QStringLiteral("\u00B3");
const QString kDegree = QStringLiteral("\u00B0C");

// A left-aligned caption placed in twips, one row high (285 twips), as every caption of this
// dialog is.
QLabel* Caption(QWidget* parent, const QString& text, double left, double top, double width)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    PlaceTwips(label, left, top, width, 285);
    return label;
}

// A right-aligned sunken panel that shows one value. By default it is a FittedLabel; the caller
// may pass a label of its own, as the chemical name does with an ElidedLabel, and it gets the same
// look and place.
QLabel* Value(QWidget* parent, double left, double top, double width, QLabel* label = nullptr)
{
    if (!label)
        label = new FittedLabel(parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    PlaceTwips(label, left, top, width, 285);
    return label;
}

// Shows a value and enables its label; Blank below clears and disables it, so an option that was
// not chosen reads as greyed and empty.
void Show(QLabel* label, const QString& text)
{
    label->setText(text);
    label->setEnabled(true);
}

void Blank(QLabel* label)
{
    label->clear();
    label->setEnabled(false);
}

}  // namespace

// chem_ is the chemical dialog whose controls are read and, after a write, reloaded. newName_ is
// the name shown for ChemAdditionRenamed in place of the name box's text.
frmConfirmChem::frmConfirmChem(frmChemProp& chem, QString newName, QWidget* parent)
    : QDialog(parent), chem_(chem), newName_(std::move(newName))
{
    SetTitleBar(this, TitleBar::None);
    setModal(true);
    setFont(ProgramFont(8));
    setFixedSize(TwipsToPixels(9045), TwipsToPixels(5805));
    BuildControls();
    // Load: centre, the information icon, the texts of the operation.
    CentreOnScreen(this);
    FormSettings();
}

void frmConfirmChem::BuildControls()
{
    const QFont normal = font();
    const QFont bold = ProgramFont(8, true);

    lblTitle = new QLabel(this);
    MakeTitleBandLabel(lblTitle, QString());
    PlaceTwips(lblTitle, 0, 0, 9570, 300);

    // The information picture at the left of the message texts.
    Image1 = new QLabel(this);
    PlaceTwips(Image1, 255, 360, 480, 480);
    // Takes the picture file at the size of the label.
    QPixmap icon = LoadPicture(QStringLiteral("W95Info"), Image1->size());
    if (icon.isNull())  // without the picture file, the style's own icon
        icon = style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(Image1->size());
    Image1->setPixmap(icon);

    Label1 = new QLabel(this);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    PlaceTwips(Label1, 960, 300, 6495, 495);
    Label2 = new QLabel(this);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setWordWrap(true);
    PlaceTwips(Label2, 840, 800, 6735, 480);

    auto* Frame2 = new QGroupBox(this);
    PlaceTwips(Frame2, 240, 1320, 3975, 615);
    Caption(Frame2, QStringLiteral("Chemical Name"), 120, 195, 1320);
    // The name can be longer than its panel, so it is elided.
    lblChemName = Value(Frame2, 1440, 195, 2400, new ElidedLabel(Frame2));

    auto* Frame1 = new QGroupBox(this);
    PlaceTwips(Frame1, 240, 2040, 3960, 1335);
    Caption(Frame1, QStringLiteral("Molar Mass  (g/mol)"), 120, 165, 2280);
    lblMolMass = Value(Frame1, 2400, 165, 1440);
    Caption(Frame1, QStringLiteral("Molar Volume (cm") + kCubed + QStringLiteral("/mol)"), 120,
            540, 2280);
    lblMolVol = Value(Frame1, 2400, 540, 1440);
    Caption(Frame1, QStringLiteral("Data Temperature (") + kDegree + QStringLiteral(")"), 120,
            915, 2280);
    lblDataTemp = Value(Frame1, 2400, 915, 1440);

    // Five rows 360 twips apart in the order of the chemical dialog's half-life boxes, which keeps
    // lblHL[i] paired with txtHL[i].
    fmHL = new QGroupBox(QStringLiteral("Reaction Half-lives  (h)"), this);
    fmHL->setFont(bold);
    PlaceTwips(fmHL, 240, 3480, 3975, 2175);
    const std::array<QString, 5> hlNames{QStringLiteral("Air"), QStringLiteral("    Aerosols"),
                                         QStringLiteral("Soft Surfaces"),
                                         QStringLiteral("Hard Surfaces"),
                                         QStringLiteral("Wallboard")};
    for (int i = 0; i < 5; ++i) {
        Caption(fmHL, hlNames[i], 120, 330 + 360 * i, 2040)->setFont(normal);
        lblHL[i] = Value(fmHL, 2400, 330 + 360 * i, 1440);
        lblHL[i]->setFont(normal);
    }

    fmKaw = new QGroupBox(QStringLiteral("Partitioning"), this);
    fmKaw->setFont(bold);
    PlaceTwips(fmKaw, 4560, 1320, 4215, 3735);
    // Seven rows 465 twips apart; for example Henry's law constant, row 3, sits at 390 + 3 × 465 =
    // 1785 twips. Only rows 3 to 6 have a unit caption.
    const std::array<QString, 7> names{
        QStringLiteral("log Koa"), QStringLiteral("log Kow"), QStringLiteral("Kaw"),
        QStringLiteral("Henry's Law Constant"), QStringLiteral("Water Solubility"),
        QStringLiteral("Vapour Pressure"), QStringLiteral("Melting Point")};
    const std::array<QString, 7> units{
        QString(), QString(), QString(), QStringLiteral("Pa.m") + kCubed + QStringLiteral("/mol"),
        QStringLiteral("g/m") + kCubed, QStringLiteral("Pa"), kDegree};
    std::array<QLabel*, 7> values{};
    for (int i = 0; i < 7; ++i) {
        const double top = 390 + 465 * i;
        Caption(fmKaw, names[i], 120, top, 1860)->setFont(normal);
        values[i] = Value(fmKaw, 1980, top, 1080);
        values[i]->setFont(normal);
        if (!units[i].isEmpty())
            Caption(fmKaw, units[i], 3120, top, 1035)->setFont(normal);
    }
    // Rows 0 and 1 are the partition values; rows 2 to 6 become lblKaw[0..4], the order of the
    // chemical dialog's Kaw boxes and of KawValues.
    lblKoa = values[0];
    lblKow = values[1];
    for (int i = 0; i < 5; ++i)
        lblKaw[i] = values[2 + i];

    cmdDB_OK = new QPushButton(QStringLiteral("O&K"), this);
    cmdDB_Canc = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdDB_Help = new QPushButton(QStringLiteral("&Help"), this);
    const std::array<QPushButton*, 3> buttons{cmdDB_OK, cmdDB_Canc, cmdDB_Help};
    // OK, Cancel and Help sit side by side from 4680 twips, 1320 twips apart.
    for (int i = 0; i < 3; ++i) {
        PlaceTwips(buttons[i], 4680 + 1320 * i, 5280, 1095, 375);
        buttons[i]->setFont(bold);
    }
    EnterPressesFocusedButton(this, nullptr);
    connect(cmdDB_OK, &QPushButton::clicked, this, &frmConfirmChem::cmdDB_OK_Click);
    connect(cmdDB_Canc, &QPushButton::clicked, this, &frmConfirmChem::cmdDB_Canc_Click);
    connect(cmdDB_Help, &QPushButton::clicked, this, &frmConfirmChem::cmdDB_Help_Click);
    // Sizes each caption and value panel to its text; the title band and the picture keep their
    // own size.
    for (QWidget* w : findChildren<QLabel*>())
        if (w != lblTitle && w != Image1)
            FitCaption(w);
}

// ---------------------------------------------------------------------------
// What the dialog shows

void frmConfirmChem::FormSettings()
{
    // The default branch serves the simulation deletion and any other operation. A plain addition
    // names the chemical by the name box's text, a renamed addition by newName_.
    SetHourglass();
    // Shared by both deletions.
    const QString pleaseDelete = QStringLiteral(
        "Please verify your entries,then select \"Delete\" to proceed, or \"Cancel\".");
    QString title;
    switch (State().DbOperation) {
    case DatabaseOperation::ChemAddition:
    case DatabaseOperation::ChemAdditionRenamed:
        title = QStringLiteral("Database Addition");
        Label1->setText(
            QStringLiteral("The following addition will be made to the Chemical Database."));
        Label2->setText(QStringLiteral(
            "Please verify your entries, then select \"Add\" to proceed, or \"Cancel\"."));
        cmdDB_OK->setText(QStringLiteral("&Add"));
        lblChemName->setText(State().DbOperation == DatabaseOperation::ChemAddition
                                 ? chem_.cboChemName->currentText()
                                 : newName_);
        SetFrames();
        break;
    case DatabaseOperation::ChemChange:
        title = QStringLiteral("Database Change");
        Label1->setText(QStringLiteral(
            "The following chemical is currently in the Chemical Database.  Selection of the "
            "\"Change\" Button will cause the existing values to be replaced."));
        Label2->setText(QStringLiteral(
            "You may select \"Cancel\" to go back and change the Chemical name, if desired, or "
            "select \"Change\" to proceed."));
        cmdDB_OK->setText(QStringLiteral("Chan&ge"));
        lblChemName->setText(chem_.cboChemName->currentText());
        SetFrames();
        break;
    case DatabaseOperation::ChemDeletion:
        title = QStringLiteral("Database Deletion");
        Label1->setText(QStringLiteral("This chemical will be deleted from the Chemical Database."));
        Label2->setText(pleaseDelete);
        cmdDB_OK->setText(QStringLiteral("D&elete"));
        lblChemName->setText(chem_.cboChemName->currentText());
        // A table deletion shows the record as stored, not the entries, because that stored record
        // is what gets removed.
        SetFrames_DEL();
        break;
    default:
        title = QStringLiteral("Simulation Deletion");
        Label1->setText(QStringLiteral(
            "\n\rThe following chemical will be deleted from the current simulation"));
        Label2->setText(pleaseDelete);
        cmdDB_OK->setText(QStringLiteral("D&elete"));
        lblChemName->setText(chem_.cboChemName->currentText());
        SetFrames();
        break;
    }
    lblTitle->setText(title);
    setWindowTitle(title);
    SetDefaultPointer();
}

void frmConfirmChem::SetFrames()
{
    // Copies the typed entries as text, without checks. The partition labels change only when an
    // option is chosen; with neither chosen they keep the state BuildControls left, enabled and
    // empty.
    const frmChemProp& c = chem_;
    for (int i = 0; i < 5; ++i)
        lblHL[i]->setText(c.txtHL[i]->text());
    lblMolMass->setText(c.txtMolMass->text());
    lblMolVol->setText(c.txtMolVol->text());
    lblDataTemp->setText(c.txtDataTemp->text());

    if (c.optPart[0]->isChecked()) {
        Show(lblKoa, c.txtKoa->text());
        Blank(lblKow);
    } else if (c.optPart[1]->isChecked()) {
        Blank(lblKoa);
        Show(lblKow, c.txtKow->text());
    }

    // Each Kaw label is blanked first, then the chosen option's labels are shown: option 0 gives
    // Kaw, option 1 gives Henry's law constant, option 2 gives water solubility, vapour pressure
    // and melting point.
    for (QLabel* label : lblKaw)
        Blank(label);
    if (c.optKaw[0]->isChecked()) {
        Show(lblKaw[0], c.txtKaw[0]->text());
    } else if (c.optKaw[1]->isChecked()) {
        Show(lblKaw[1], c.txtKaw[1]->text());
    } else if (c.optKaw[2]->isChecked()) {
        for (int i = 2; i <= 4; ++i)
            Show(lblKaw[i], c.txtKaw[i]->text());
    }
}

void frmConfirmChem::SetFrames_DEL()
{
    // Finds the shown name in the table. The record's status starts as the search's own, so a
    // failed search goes straight to the report below.
    const DbStatus found = FindShownRecord();
    DbResult<ChemicalRecord> record{found, {}};
    LoadedRecord loaded;
    if (found.ok())
        record = chem_.dBChemData.Read(&loaded);
    // The record as shown is the one the deletion removes.
    if (record.ok() || record.status.fault == DbFault::BadRecord)
        shown_ = loaded;
    // The report goes to the parent, since this dialog is not yet shown. loadFailed_ makes
    // ShowChemConfirmation skip it.
    if (!record.ok()) {
        ReportDatabaseFault(record.status.message, parentWidget());
        // A record holding a value that is no number is shown as it is
        // stored, so that it can be deleted; any other failure ends the
        // deletion before the dialog shows.
        if (shown_)
            ShowStoredFields(shown_->fields);
        else
            loadFailed_ = true;
        return;
    }
    const ChemicalRecord& r = record.value;
    lblMolMass->setText(StoredText(r.MolarMass));
    lblMolVol->setText(StoredText(r.MolarVol));
    lblDataTemp->setText(StoredText(r.DataTemp));
    const std::array<StoredNumber, 5> hl = HalfLives(r);
    for (int i = 0; i < 5; ++i)
        lblHL[i]->setText(StoredText(hl[i]));

    Blank(lblKoa);
    Blank(lblKow);
    // Any flag other than 0 or 1 leaves both partition labels blank.
    if (r.PartitionFlag == 0)
        Show(lblKoa, StoredText(r.LogKoa));
    else if (r.PartitionFlag == 1)
        Show(lblKow, StoredText(r.LogKow));

    for (QLabel* label : lblKaw)
        Blank(label);
    const std::array<StoredNumber, 5> kaw = KawValues(r);
    // Flag 0 or 1 shows the single value at that index; flag 2 shows the last three; any other
    // flag, or none, leaves all five blank.
    if (r.KawFlag == 0 || r.KawFlag == 1) {
        Show(lblKaw[*r.KawFlag], StoredText(kaw[*r.KawFlag]));
    } else if (r.KawFlag == 2) {
        for (int i = 2; i <= 4; ++i)
            Show(lblKaw[i], StoredText(kaw[i]));
    }
}

// Shows each field as its stored text, for a record that could not be read as numbers.
void frmConfirmChem::ShowStoredFields(const QSqlRecord& f)
{
    auto text = [&f](const char* field) { return StoredFieldText(f, QString::fromLatin1(field)); };
    lblMolMass->setText(text("MolarMass"));
    lblMolVol->setText(text("MolarVol"));
    lblDataTemp->setText(text("DataTemp"));
    const std::array<const char*, 5> hl{"HLAir_h", "HLAero_h", "HLSoft_h", "HLHard_h", "HLWall_h"};
    for (int i = 0; i < 5; ++i)
        lblHL[i]->setText(text(hl[i]));
    // The values of the options the flags choose; all of them when a flag
    // itself cannot be read.
    const QString partition = text("PartitionFlag");
    const QString kawFlag = text("KawFlag");
    auto shown = [](QLabel* label, bool chosen, const QString& value) {
        if (chosen)
            Show(label, value);
        else
            Blank(label);
    };
    // A flag that is not "0" or "1" shows both log Koa and log Kow.
    const bool partitionKnown = partition == QLatin1String("0") || partition == QLatin1String("1");
    shown(lblKoa, !partitionKnown || partition == QLatin1String("0"), text("LogKoa"));
    shown(lblKow, !partitionKnown || partition == QLatin1String("1"), text("LogKow"));
    const bool kawKnown = kawFlag == QLatin1String("0") || kawFlag == QLatin1String("1")
        || kawFlag == QLatin1String("2");
    // Maps each field to its Kaw option: Kaw to 0, Henry to 1, the other three to 2. For example
    // MeltPt (i = 4) shows when the flag is "2" or cannot be read.
    const std::array<const char*, 5> kaw{"Kaw", "Henry", "WatSol", "VapPress", "MeltPt"};
    for (int i = 0; i < 5; ++i) {
        const int option = i < 2 ? i : 2;
        shown(lblKaw[i], !kawKnown || kawFlag == QString::number(option), text(kaw[i]));
    }
}

// ---------------------------------------------------------------------------
// The table

DbStatus frmConfirmChem::Search_ChemDB()
{
    // Cleared first, so a search that fails leaves ChemInDatabase false. Among records of the
    // name, the one the chemical dialog holds is preferred.
    Shell().ChemInDatabase = false;
    const auto found = chem_.dBChemData.Table().find(lblChemName->text(), chem_.dBChemData.HeldRow());
    if (!found.ok())
        return found.status;
    Shell().ChemInDatabase = found.value.has_value();
    // Empty when no record has the name, which FindShownRecord reports as RecordGone.
    chem_.dBChemData.CurrentRow = found.value;
    return {};
}

// Builds the record to write from the labels, through Val. The flags and their values are set only
// when the chemical dialog has an option chosen, and both log values are taken even though one of
// their labels was blanked.
ChemicalRecord frmConfirmChem::UpdateRecord() const
{
    ChemicalRecord r;
    r.ChemName = lblChemName->text();
    r.MolarMass = Val(lblMolMass->text());
    r.MolarVol = Val(lblMolVol->text());
    r.DataTemp = Val(lblDataTemp->text());
    r.HLAir_h = Val(lblHL[0]->text());
    r.HLAero_h = Val(lblHL[1]->text());
    r.HLSoft_h = Val(lblHL[2]->text());
    r.HLHard_h = Val(lblHL[3]->text());
    r.HLWall_h = Val(lblHL[4]->text());
    if (const std::optional<int> part = chem_.SelectedPart()) {
        r.PartitionFlag = *part;
        r.LogKoa = Val(lblKoa->text());
        r.LogKow = Val(lblKow->text());
    }
    if (const std::optional<int> kaw = chem_.SelectedKaw()) {
        r.KawFlag = *kaw;
        r.Kaw = Val(lblKaw[0]->text());
        r.Henry = Val(lblKaw[1]->text());
        r.WatSol = Val(lblKaw[2]->text());
        r.VapPress = Val(lblKaw[3]->text());
        r.MeltPt = Val(lblKaw[4]->text());
    }
    return r;
}

DbStatus frmConfirmChem::AddRecord()
{
    // Stored only when no chemical has the name in any letter case, checked
    // in the write itself.
    LoadedRecord written;
    // written_ keeps what the write stored, so that Done can give it to the reload.
    const DbResult<RowId> added = chem_.dBChemData.Table().addNew(UpdateRecord(), {}, &written);
    if (added.ok())
        written_ = written;
    return added.status;
}

DbStatus frmConfirmChem::FindShownRecord()
{
    const DbStatus searched = Search_ChemDB();
    if (!searched.ok())
        return searched;
    if (chem_.dBChemData.CurrentRow)
        return {};
    // The shown name has no record now, for example after another deletion of it.
    return DbStatus::failure(
        DbFault::RecordGone,
        QStringLiteral("The chemical \"%1\" is no longer in the Chemical Database.")
            .arg(lblChemName->text()));
}

DbStatus frmConfirmChem::ChangeRecord()
{
    const DbStatus found = FindShownRecord();
    if (!found.ok())
        return found;
    // Only over the record as the chemical dialog read it.
    const ChemicalTable table = chem_.dBChemData.Table();
    // RecordToWriteOver gives the record to write over only as the chemical dialog last read it
    // (dBChemData.Loaded), so values stored since then are not silently replaced.
    const DbResult<LoadedRecord> record =
        RecordToWriteOver(table, chem_.dBChemData.Loaded, *chem_.dBChemData.CurrentRow, lblChemName->text());
    if (!record.ok())
        return record.status;
    LoadedRecord written;
    const DbStatus changed = table.change(record.value, UpdateRecord(), &written);
    if (changed.ok())
        written_ = written;
    return changed;
}

OperationDone frmConfirmChem::Done() const
{
    // The kind of write comes from State().DbOperation, which is why cmdDB_OK_Click resets it only
    // after the reload. written_ stays empty for deletions.
    return {WriteOf(State().DbOperation), lblChemName->text(), QStringLiteral("chemical"),
            QStringLiteral("Chemical Database"), written_};
}

DbStatus frmConfirmChem::DeleteRecord()
{
    const DbStatus found = FindShownRecord();
    if (!found.ok())
        return found;
    // Only the record as this dialog showed it.
    const ChemicalTable table = chem_.dBChemData.Table();
    const DbResult<LoadedRecord> record =
        RecordToWriteOver(table, shown_, *chem_.dBChemData.CurrentRow, lblChemName->text());
    return record.ok() ? table.remove(record.value) : record.status;
}

bool frmConfirmChem::UpdateChemProp()
{
    frmChemProp& c = chem_;
    const ChemicalTable table = c.dBChemData.Table();
    ChemicalRecord read;
    // Reloads the name list and reads back the record the operation left. The lambda keeps the
    // record it read in `read` for filling the boxes below.
    const ReloadShows shows = ReloadAfterOperation(
        Done(), table, *c.cboChemName,
        [&table, &read](const LoadedRecord& loaded) {
            const DbResult<ChemicalRecord> record = table.read(loaded);
            read = record.value;
            return record.status;
        },
        this);
    switch (shows.what) {
    // Nothing is reloaded and the chemical dialog keeps every entry.
    case ReloadShows::What::Unchanged:
        return false;
    case ReloadShows::What::WrittenEntries:
        // The record written, as the entries show it, but not as read back:
        // a later change goes over it only as the write stored it.
        c.dBChemData.CurrentRow = shows.loaded.row;
        // The entries stay as typed; only the name and the record to compare against are updated.
        c.dBChemData.Loaded = shows.loaded;
        c.ShowName(lblChemName->text(), shows.loaded.row);
        return false;
    // Empties the current record; the name box is cleared below. Molar mass, volume, temperature
    // and half-life boxes keep their text, because only a read record refills them.
    case ReloadShows::What::NoRecord:
        c.dBChemData.CurrentRow.reset();
        c.dBChemData.Loaded.reset();
        break;
    case ReloadShows::What::Record:
        c.dBChemData.CurrentRow = shows.loaded.row;
        c.dBChemData.Loaded = shows.loaded;
        break;
    }
    const std::optional<ChemicalRecord> record =
        shows.what == ReloadShows::What::Record ? std::optional<ChemicalRecord>(read) : std::nullopt;
    // The name of the record shown; none when there is no record to show.
    c.ShowName(record ? record->ChemName : QString(), c.dBChemData.CurrentRow);
    if (record) {
        const ChemicalRecord& r = *record;
        SetFieldText(c.txtMolMass, StoredText(r.MolarMass));
        SetFieldText(c.txtMolVol, StoredText(r.MolarVol));
        SetFieldText(c.txtDataTemp, StoredText(r.DataTemp));
        const std::array<StoredNumber, 5> hl = HalfLives(r);
        for (int i = 0; i < 5; ++i)
            SetFieldText(c.txtHL[i], StoredText(hl[i]));
    }
    // A box's check is set when its half-life equals NegligibleHalfLife, so the checks follow the
    // text in both the refilled and the kept boxes.
    for (int i = 0; i < 5; ++i)
        c.chkHL[i]->setValue(Val(c.txtHL[i]->text()) == NegligibleHalfLife ? 1 : 0);

    // The partition and Kaw boxes are cleared and the Kaw boxes disabled before refilling, so
    // values of a previous chemical cannot remain.
    c.txtKoa->clear();
    c.txtKow->clear();
    for (QLineEdit* box : c.txtKaw) {
        box->clear();
        box->setEnabled(false);
    }
    int partition = 0;
    int kawFlag = 0;
    if (record) {
        const ChemicalRecord& r = *record;
        // A field without a value leaves its box empty.
        SetFieldText(c.txtKoa, StoredText(r.LogKoa));
        SetFieldText(c.txtKow, StoredText(r.LogKow));
        const std::array<StoredNumber, 5> kaw = KawValues(r);
        for (int i = 0; i < 5; ++i)
            SetFieldText(c.txtKaw[i], StoredText(kaw[i]));
        // A flag outside its options falls back to the first one.
        if (r.PartitionFlag == 1)
            partition = 1;
        if (r.KawFlag == 1 || r.KawFlag == 2)
            kawFlag = *r.KawFlag;
    }
    // Selecting runs the option handlers as a click would.
    c.SelectPart(partition);
    c.SelectKaw(kawFlag);
    // Enables only the boxes of the chosen Kaw option: flag 1 enables txtKaw[1], flag 2 enables
    // txtKaw[2] to txtKaw[4].
    for (int i = 0; i < 5; ++i)
        if (kawFlag < 2 ? i == kawFlag : i >= 2)
            c.txtKaw[i]->setEnabled(true);
    return true;
}

// ---------------------------------------------------------------------------
// Buttons

void frmConfirmChem::cmdDB_OK_Click()
{
    SetHourglass();
    // The operation is read once; the simulation deletion writes nothing here and keeps the
    // default success status.
    const int op = State().DbOperation;
    DbStatus written;
    switch (op) {
    case DatabaseOperation::ChemAddition:
    case DatabaseOperation::ChemAdditionRenamed: written = AddRecord(); break;
    case DatabaseOperation::ChemChange: written = ChangeRecord(); break;
    case DatabaseOperation::ChemDeletion: written = DeleteRecord(); break;
    default: break;
    }
    if (!written.ok()) {
        // Nothing was written: every entry stays as the user left it.
        writeFailed_ = true;
        const ShellState& m = Shell();
        AfterFailedWrite(written, lblTitle->text(), m.ChemExistsPrompt, m.CannotSaveChemTitle,
                         *chem_.cboChemName, chem_.dBChemData.Table(), this);
    } else if (op >= DatabaseOperation::ChemAddition && op <= DatabaseOperation::ChemSimulationDeletion) {
        UpdateChemProp();
    }
    SetBackColour(chem_.lblTitle, TitleBandColour);
    SetDefaultPointer();
    // The operation is reset only after UpdateChemProp, because Done reads it during the reload.
    done(QDialog::Accepted);
    State().DbOperation = DatabaseOperation::NoOperation;
}

// Runs the confirmation for the chosen operation. A record to delete that could not be loaded was
// already reported: the dialog is not shown, the operation is reset and the result is true.
// Otherwise the result is false only when the write failed.
bool ShowChemConfirmation(frmChemProp& chem, const QString& newName, QWidget* parent)
{
    frmConfirmChem confirm(chem, newName, parent);
    if (confirm.LoadFailed()) {
        SetBackColour(chem.lblTitle, TitleBandColour);
        State().DbOperation = DatabaseOperation::NoOperation;
        return true;
    }
    RunModal(&confirm);
    return !confirm.WriteFailed();
}

void frmConfirmChem::cmdDB_Canc_Click()
{
    // Nothing is written; the operation is reset and the chemical dialog's title band goes back to
    // the title colour.
    State().DbOperation = DatabaseOperation::NoOperation;
    SetBackColour(chem_.lblTitle, TitleBandColour);
    done(QDialog::Rejected);
}

// Esc and closing the window go the Cancel way.
void frmConfirmChem::reject()
{
    cmdDB_Canc_Click();
}

void frmConfirmChem::cmdDB_Help_Click()
{
    // Greys this dialog's own title band while help is shown, then returns the focus to OK.
    SetBackColour(lblTitle, TitleGreyColour);
    cmdDB_OK->setFocus(Qt::OtherFocusReason);
    State().HelpTopicKey = "dbConfirmChem";
    ShowHelp(HelpViewerKind::Large, this, lblTitle);
}

}  // namespace dwello

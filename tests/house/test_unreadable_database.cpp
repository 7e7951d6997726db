// A database file or a record that cannot be read is reported by the
// chemical and the house dialog alike, saying which file or record and what
// is wrong, and nothing of what cannot be read reaches the boxes.
#include "chemical/frmChemProp.h"
#include "tests/house/HouseDialogFixture.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace dwello::testing {
namespace {

// The two dialogs, as far as these tests need them.
struct DialogSide {
    const char* name;
    const char* table;
    const char* nameField;
    const char* field;         // a number field of the table
    const char* storedRecord;  // a record the tests break
    // Opens the dialog; gives its name box and the box of `field`.
    std::function<std::unique_ptr<QDialog>(QComboBox*&, QLineEdit*&)> open;
};

const DialogSide kChemical{
    "chemical", "Chemical Properties", "ChemName", "MolarMass", "Chloroform",
    [](QComboBox*& nameBox, QLineEdit*& fieldBox) -> std::unique_ptr<QDialog> {
        auto dialog = std::make_unique<frmChemProp>();
        nameBox = dialog->cboChemName;
        fieldBox = dialog->txtMolMass;
        return dialog;
    }};

const DialogSide kHouse{
    "house", "House Properties", "HouseName", "R1_Area", "Halvik Environment",
    [](QComboBox*& nameBox, QLineEdit*& fieldBox) -> std::unique_ptr<QDialog> {
        auto dialog = std::make_unique<frmHouseProp>();
        nameBox = dialog->cboHouseName;
        fieldBox = dialog->txtArea[0];
        return dialog;
    }};

class UnreadableDatabase : public ::testing::TestWithParam<const DialogSide*> {
protected:
    void SetUp() override { PrepareDialogState(db.path()); }
    void TearDown() override { SetModalRunner({}); }

    const DialogSide& side = *GetParam();
    TempDatabase db{true};
    ScriptedMessages messages;
    QComboBox* nameBox = nullptr;
    QLineEdit* fieldBox = nullptr;

    std::unique_ptr<QDialog> Open()
    {
        auto dialog = side.open(nameBox, fieldBox);
        dialog->show();
        return dialog;
    }

    void Pick(const QString& name)
    {
        const int index = nameBox->findText(name);
        ASSERT_GE(index, 0) << name.toStdString();
        static_cast<NameBox*>(nameBox)->Pick(index);
    }
};

INSTANTIATE_TEST_SUITE_P(Dialogs, UnreadableDatabase, ::testing::Values(&kChemical, &kHouse),
                         [](const ::testing::TestParamInfo<const DialogSide*>& info) {
                             return std::string(info.param->name);
                         });

// What is wrong with the database file, how the test brings it about, and a
// word the message must hold besides the file's path.
struct FileFault {
    const char* name;
    std::function<void(const TempDatabase& db, const DialogSide& side)> make;
    const char* said;
};

void Replace(const TempDatabase& db, const QByteArray& bytes)
{
    QFile::remove(db.path());
    QFile file(db.path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

const FileFault kFileFaults[] = {
    {"missing file", [](const TempDatabase& db, const DialogSide&) { QFile::remove(db.path()); },
     "was not found"},
    {"empty file", [](const TempDatabase& db, const DialogSide&) { Replace(db, {}); },
     "is empty (0 bytes): it is not a database of this program"},
    {"not a database",
     [](const TempDatabase& db, const DialogSide&) { Replace(db, QByteArray(4096, 'x')); },
     "not a database"},
    {"folder in place of the file",
     [](const TempDatabase& db, const DialogSide&) {
         QFile::remove(db.path());
         QDir().mkpath(db.path());
     },
     "is a folder"},
    {"missing table",
     [](const TempDatabase& db, const DialogSide& side) {
         db.Sql(QStringLiteral("DROP TABLE \"%1\";").arg(QLatin1String(side.table)));
     },
     "has no table"},
    {"missing field",
     [](const TempDatabase& db, const DialogSide& side) {
         db.Sql(QStringLiteral("ALTER TABLE \"%1\" DROP COLUMN \"%2\";")
                    .arg(QLatin1String(side.table), QLatin1String(side.field)));
     },
     "lacks the field"},
};

// The state of the file, to see that opening the dialog changed nothing.
QString FileState(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return QStringLiteral("folder");
    if (!info.exists())
        return QStringLiteral("missing");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("unreadable");
    return QString::fromLatin1(file.readAll().toHex());
}

TEST_P(UnreadableDatabase, OpeningOnAFileThatCannotBeReadSaysWhichFileAndWhatIsWrong)
{
    for (const FileFault& fault : kFileFaults) {
        SCOPED_TRACE(fault.name);
        TempDatabase broken(true);
        PrepareDialogState(broken.path());
        fault.make(broken, side);
        const QString before = FileState(broken.path());
        const QStringList filesBefore = QDir(broken.folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        ScriptedMessages asked;

        auto dialog = Open();

        ASSERT_EQ(asked.Asked().size(), 1u);
        const AskedMessage& message = asked.Asked().front();
        EXPECT_EQ(message.title, QString::fromLatin1(DatabaseFaultTitle));
        EXPECT_TRUE(message.prompt.contains(QDir::toNativeSeparators(broken.path())))
            << message.prompt.toStdString();
        EXPECT_TRUE(message.prompt.contains(QLatin1String(fault.said))) << message.prompt.toStdString();
        if (std::string(fault.name) != "missing file") {
            EXPECT_FALSE(message.prompt.contains(QLatin1String("not found"))) << message.prompt.toStdString();
        }
        EXPECT_EQ(nameBox->count(), 0);
        EXPECT_TRUE(nameBox->currentText().isEmpty());
        EXPECT_TRUE(fieldBox->text().isEmpty());
        // Nothing was created or changed.
        EXPECT_EQ(FileState(broken.path()), before);
        EXPECT_EQ(QDir(broken.folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), filesBefore);
    }
}

// A file emptied while the dialog is open (0 bytes, which SQLite would take
// for a database without tables): a pick says that the file is empty, loads
// nothing and leaves the file as it is.
TEST_P(UnreadableDatabase, AFileEmptiedWhileTheDialogIsOpenIsSaidToBeEmpty)
{
    auto dialog = Open();
    ASSERT_TRUE(messages.Asked().empty());
    const QString nameBefore = nameBox->currentText();
    const QString shownBefore = fieldBox->text();
    Replace(db, {});

    Pick(nameBox->itemText(nameBox->currentIndex() == 0 ? 1 : 0));

    ASSERT_EQ(messages.Asked().size(), 1u);
    const AskedMessage& asked = messages.Asked().front();
    EXPECT_EQ(asked.title, QString::fromLatin1(DatabaseFaultTitle));
    EXPECT_TRUE(asked.prompt.contains(QStringLiteral("\"%1\" is empty (0 bytes): it is not a database of this program")
                                          .arg(QDir::toNativeSeparators(db.path()))))
        << asked.prompt.toStdString();
    EXPECT_FALSE(asked.prompt.contains(QStringLiteral("no such table"))) << asked.prompt.toStdString();
    EXPECT_EQ(nameBox->currentText(), nameBefore);
    EXPECT_EQ(fieldBox->text(), shownBefore);
    EXPECT_EQ(QFileInfo(db.path()).size(), 0);
}

// A stored value that is no number: picking the record reports the record
// and the field, and loads nothing of it: the name shown before the pick
// comes back beside the values it belongs with.
TEST_P(UnreadableDatabase, ARecordWithAValueThatIsNoNumberIsReportedAndNotLoaded)
{
    db.Sql(QStringLiteral("UPDATE \"%1\" SET \"%2\" = 'about 120' WHERE \"%3\" = '%4';")
               .arg(QLatin1String(side.table), QLatin1String(side.field),
                    QLatin1String(side.nameField), QLatin1String(side.storedRecord)));
    auto dialog = Open();
    ASSERT_TRUE(messages.Asked().empty());
    const QString shownBefore = fieldBox->text();
    const QString nameBefore = nameBox->currentText();
    ASSERT_FALSE(shownBefore.isEmpty());
    ASSERT_FALSE(nameBefore.isEmpty());

    Pick(QString::fromLatin1(side.storedRecord));

    ASSERT_EQ(messages.Asked().size(), 1u);
    const AskedMessage& asked = messages.Asked().front();
    EXPECT_EQ(asked.title, QString::fromLatin1(DatabaseFaultTitle));
    EXPECT_TRUE(asked.prompt.contains(QString::fromLatin1(side.storedRecord))) << asked.prompt.toStdString();
    EXPECT_TRUE(asked.prompt.contains(QString::fromLatin1(side.field))) << asked.prompt.toStdString();
    EXPECT_TRUE(asked.prompt.contains(QStringLiteral("about 120"))) << asked.prompt.toStdString();
    EXPECT_EQ(fieldBox->text(), shownBefore);
    EXPECT_EQ(nameBox->currentText(), nameBefore);
    // The other records still load.
    Pick(nameBox->itemText(nameBox->findText(QString::fromLatin1(side.storedRecord)) == 0 ? 1 : 0));
    EXPECT_EQ(messages.Asked().size(), 1u);
    EXPECT_FALSE(nameBox->currentText().isEmpty());
}

}  // namespace
}  // namespace dwello::testing

#include "shell/DialogBits.h"

#include "shell/AppState.h"
#include "shell/MessageBox.h"
#include "shell/NameBox.h"
#include "shell/UiHelpers.h"

#include <QDialog>
#include <QLabel>
#include <QRadioButton>
#include <QSqlRecord>
#include <QVariant>

#include <cmath>

namespace dwello {

namespace {

ModalRunner& Runner()
{
    static ModalRunner runner;
    return runner;
}

}  // namespace

QString NumberText(double value)
{
    return QString::number(value, 'G', 15);
}

QString StoredText(const std::optional<double>& value)
{
    return value ? NumberText(*value) : QString();
}

QString StoredFieldText(const QSqlRecord& record, const QString& field)
{
    const QVariant value = record.value(field);
    if (value.isNull())
        return QString();
    if (value.typeId() == QMetaType::QByteArray)
        return QStringLiteral("(binary data)");
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok && std::isfinite(number) ? NumberText(number) : value.toString();
}

NameFault JudgeName(const QString& name)
{
    if (name.isEmpty())
        return NameFault::Empty;
    // Every length is scanned whole: no counter limits a long name.
    qsizetype i = 0;
    while (i < name.size() && name.at(i) == u' ')
        ++i;
    if (i == name.size())
        return NameFault::Blank;
    if (name.contains(u'/'))
        return NameFault::Slash;
    return NameFault::None;
}

std::optional<int> CheckedOption(std::span<QRadioButton* const> group)
{
    for (std::size_t i = 0; i < group.size(); ++i)
        if (group[i]->isChecked())
            return static_cast<int>(i);
    return std::nullopt;
}

void SetModalRunner(ModalRunner runner)
{
    Runner() = std::move(runner);
}

void ReportDatabaseFault(const QString& message, QWidget* parent)
{
    SetDefaultPointer();
    Shell().MsgAnswer = QString::number(
        ShowMessage(message, MsgStyle::Exclamation, QString::fromLatin1(DatabaseFaultTitle), parent));
}

bool ReadSucceeded(const DbStatus& status, QWidget* parent)
{
    if (status.ok())
        return true;
    ReportDatabaseFault(status.message, parent);
    return false;
}

void LoadPickedName(NameBox& box, const db::NamedTable& table, std::optional<RowId>& current,
                    const std::function<bool()>& show, QWidget* parent)
{
    SetHourglass();
    const DbResult<RowId> row = table.rowOf(box.currentText());
    const std::optional<RowId> previous = current;
    bool loaded = ReadSucceeded(row.status, parent);
    if (loaded) {
        current = row.value;
        loaded = show();
    }
    if (!loaded) {
        current = previous;
        box.PutBackTextBeforePick();
    }
    SetDefaultPointer();
}

void AfterFailedWrite(const DbStatus& status, const QString& title, const QString& nameTakenPrompt,
                      const QString& nameTakenTitle, NameBox& names, const db::NamedTable& table,
                      QWidget* parent)
{
    SetDefaultPointer();
    ShellState& m = Shell();
    if (status.fault == DbFault::NameTaken) {
        m.MsgAnswer = QString::number(ShowMessage(nameTakenPrompt, m.FieldCheckStyle, nameTakenTitle, parent));
    } else {
        const QString prompt = status.message + QStringLiteral("\r\n\r\nThe database was not changed.");
        m.MsgAnswer = QString::number(ShowMessage(prompt, MsgStyle::Exclamation, title, parent));
    }
    SetHourglass();
    if (const auto stored = table.loadNames(); stored.ok())
        names.SetNames(stored.value);
    SetDefaultPointer();
}

int RunModal(QDialog* dialog)
{
    if (Runner())
        return Runner()(dialog);
    return dialog->exec();
}

void DisconnectControls(QWidget* dialog)
{
    for (QObject* control : dialog->findChildren<QObject*>())
        QObject::disconnect(control, nullptr, dialog, nullptr);
}

}  // namespace dwello

#include "shell/DialogBits.h"

#include "shell/NumericCheck.h"
#include "shell/UiHelpers.h"

#include <QDialog>
#include <QLabel>
#include <QRadioButton>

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
    // 15 digits read back exactly for every number typed with 15 or fewer;
    // a stored number that needs more (1.0000000000000002) gets the fewest
    // that do, and 17 always do.
    for (int digits = 15; digits < 17; ++digits) {
        const QString text = QString::number(value, 'G', digits);
        if (Val(text) == value)
            return text;
    }
    return QString::number(value, 'G', 17);
}

QString StoredText(const std::optional<double>& value)
{
    return value ? NumberText(*value) : QString();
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

void CheckOption(std::span<QRadioButton* const> group, std::optional<int> index)
{
    if (index) {
        group[static_cast<std::size_t>(*index)]->setChecked(true);
        return;
    }
    for (QRadioButton* option : group) {
        if (!option->isChecked())
            continue;
        // The checked option of an exclusive group stays checked otherwise.
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
}

void SetModalRunner(ModalRunner runner)
{
    Runner() = std::move(runner);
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

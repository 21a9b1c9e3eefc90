/*
 * Keeps the tiles of a picker in step through one shared board instead of links between tiles. A
 * tap emits the picker name and amount there; each connected tile, the tapped one included,
 * ignores other pickers and otherwise compares the amount with its own. The starting state comes
 * from the level settings.
 */
#include "ChoiceController.h"

#include "LevelSettings.h"
#include "ScreenController.h"
#include "Words.h"

namespace {
// Tells every tile which tile of which picker was just picked.
class ChoiceBoard : public QObject {
    Q_OBJECT
public:
    static ChoiceBoard* instance()
    {
        static ChoiceBoard board;
        return &board;
    }
signals:
    void picked(const QString& pickerName, int amount);
};
} // namespace

ChoiceController::ChoiceController(QObject* parent) : QObject(parent)
{
    connect(ChoiceBoard::instance(), &ChoiceBoard::picked, this, &ChoiceController::OnPicked);
}

void ChoiceController::SetPickerName(const QString& name)
{
    if (name == m_pickerName)
        return;
    m_pickerName = name;
    emit pickerNameChanged();
}

void ChoiceController::SetAmount(int amount)
{
    if (amount == m_amount)
        return;
    m_amount = amount;
    emit amountChanged();
}

void ChoiceController::componentComplete()
{
    // Read here and not in the constructor, because QML has assigned the picker name and amount
    // only by now. An empty optional leaves m_chosen untouched.
    if (const std::optional<bool> selected = LevelSettings::IsChoiceSelected(m_pickerName, m_amount))
        SetChosen(*selected);
}

void ChoiceController::SelectChoice()
{
    Ui::Tap();
    emit ChoiceBoard::instance()->picked(m_pickerName, m_amount);
    LevelSettings::SelectChoice(m_pickerName, m_amount, Words::Now());
}

void ChoiceController::OnPicked(const QString& pickerName, int amount)
{
    if (pickerName == m_pickerName)
        SetChosen(amount == m_amount);
}

void ChoiceController::SetChosen(bool chosen)
{
    if (chosen == m_chosen)
        return;
    m_chosen = chosen;
    emit chosenChanged();
}

#include "ChoiceController.moc"

/*
 * Maps tab names to numbers and pictures and switches between panels. The active tab is taken in
 * SwitchDesign(), so setting `tabName` alone does not change the pictures.
 */
#include "FooterController.h"

#include "ScreenController.h"

const QStringList& FooterController::TabNames()
{
    static const QStringList names{QStringLiteral("Home"), QStringLiteral("Exercises"), QStringLiteral("Dictionaries"),
                                   QStringLiteral("Progress"), QStringLiteral("Shop")};
    return names;
}

// indexOf gives -1 for an unknown name, which + 1 turns into 0.
int FooterController::TabOf(const QString& name) { return static_cast<int>(TabNames().indexOf(name)) + 1; }

QString FooterController::TabImage(int tab) const
{
    if (tab < 1 || tab > TabNames().size())
        return QString();
    const QString image = QStringLiteral("tab_") + TabNames().at(tab - 1).toLower();
    return tab == m_activeTab ? image + QStringLiteral("_active") : image;
}

void FooterController::SwitchDesign()
{
    Ui::SwitchDesign();
    m_activeTab = TabOf(tabName);
    emit lookChanged();
}

void FooterController::SwitchPanel(ScreenController* own, ScreenController* target)
{
    Ui::Tap();
    // Hiding comes first: if both are the same panel, Show() would otherwise find it shown and
    // skip OnShow().
    if (own)
        own->Hide();
    if (target) {
        target->BringToFront();
        target->Show();
    }
}

/*
 * Keeps a map from names to factories and opens windows made from it. Each window shown here
 * belongs to the call that shows it and is destroyed when that call returns.
 */
#include "platform/ui/FormRegistry.h"

#include "platform/ui/Form.h"
#include "platform/ui/FormComValores.h"

#include <QHash>

namespace ui {

namespace {
// Built on first use, so a registration made during static initialisation finds the map ready.
QHash<QString, FormFactory>& factories() {
    static QHash<QString, FormFactory> all;
    return all;
}
}  // namespace

// A name registered again replaces its earlier factory.
void registerForm(const QString& name, FormFactory factory) { factories().insert(name, std::move(factory)); }

bool isFormRegistered(const QString& name) { return factories().contains(name); }

QStringList registeredForms() {
    // The hash gives its keys in no fixed order, hence the sort.
    QStringList names = factories().keys();
    names.sort();
    return names;
}

std::unique_ptr<Form> createForm(const QString& name) {
    const auto found = factories().constFind(name);
    return found == factories().cend() ? nullptr : (*found)();
}

bool showModalForm(const QString& name) { return showModalForm(name, {}); }

bool showModalFormAsStep(const QString& name) {
    const std::unique_ptr<Form> form = createForm(name);
    return form && form->showModalAsStep();
}

bool showModalForm(const QString& name, const QVariantMap& values) {
    std::unique_ptr<Form> form = createForm(name);
    if (!form) return false;
    // Set before showModal(), because the load that reads them runs inside it.
    for (auto value = values.cbegin(); value != values.cend(); ++value)
        form->setProperty(value.key().toUtf8().constData(), value.value());
    form->showModal();
    return true;
}

}  // namespace ui

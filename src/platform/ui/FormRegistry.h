#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace ui {

class Form;

// Windows by name, for the callers that sit below the window they open (the
// main menus open windows of every subsystem; the function keys open the
// desk tools). Each subsystem registers its windows once at start-up; a name
// nobody registered is a window not built yet.
using FormFactory = std::function<std::unique_ptr<Form>()>;

void registerForm(const QString& name, FormFactory factory);
bool isFormRegistered(const QString& name);
// Every registered name, in alphabetical order.
QStringList registeredForms();
std::unique_ptr<Form> createForm(const QString& name);
// Creates the window, shows it modally and destroys it afterwards; false
// when no window of that name is registered.
bool showModalForm(const QString& name);
// The same, shown as a step of the command running now (Form::showModalAsStep):
// false when no such window, or when it was not shown.
bool showModalFormAsStep(const QString& name);

}  // namespace ui

#pragma once
// Finds a window's control by the object name it carries, the way the window tests and the
// window benchmarks reach the controls of a form whose widgets are its own. Header only: it
// needs Qt, which the logic tests do not link.

#include <QObject>
#include <QString>

#include <stdexcept>
#include <string>

namespace linkverifier::testing {

// The control of type T named `name` among the window's children. A missing one throws, which
// fails the test with the control's name and ends it, since nothing after it can be checked.
template <class T> T& control(QObject& window, const char* name)
{
    if (T* found = window.findChild<T*>(QString::fromLatin1(name)))
        return *found;
    throw std::logic_error(std::string("no ") + T::staticMetaObject.className() + " named " + name + " in "
                           + window.objectName().toStdString());
}

} // namespace linkverifier::testing

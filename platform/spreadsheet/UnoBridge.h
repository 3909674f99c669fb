#pragma once
// The few pieces every user of the office's remote API needs: the process's own context, the text conversions, the
// connection over a pipe and the office's settings.

#include <com/sun/star/uno/Reference.hxx>
#include <com/sun/star/uno/XComponentContext.hpp>
#include <rtl/ustring.hxx>

#include <string>

namespace platform::uno {

// The process's own context, made once from the office's bootstrap files; null when they are
// missing.
com::sun::star::uno::Reference<com::sun::star::uno::XComponentContext> localContext();

// The context of the office listening on the named pipe; null when none answers there.
com::sun::star::uno::Reference<com::sun::star::uno::XComponentContext> connectOverPipe(const std::string& pipeName);

// A node of the office's settings ("/org.openoffice.Office.Common/Misc"), to read, or with
// `forUpdate` to change and commit; throws when the office has no such node.
com::sun::star::uno::Reference<com::sun::star::uno::XInterface> settingsNode(
    const com::sun::star::uno::Reference<com::sun::star::uno::XComponentContext>& context, const std::string& nodePath,
    bool forUpdate);

rtl::OUString toOUString(const std::string& utf8);
std::string toUtf8(const rtl::OUString& text);

} // namespace platform::uno

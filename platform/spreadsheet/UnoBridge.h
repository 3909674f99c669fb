#pragma once
// The few pieces every user of the office's remote API needs: the process's own context, the text conversions and the connection over a pipe.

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

rtl::OUString toOUString(const std::string& utf8);
std::string toUtf8(const rtl::OUString& text);

} // namespace platform::uno

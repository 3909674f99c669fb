#include "platform/spreadsheet/UnoBridge.h"

#include <com/sun/star/beans/NamedValue.hpp>
#include <com/sun/star/bridge/UnoUrlResolver.hpp>
#include <com/sun/star/bridge/XUnoUrlResolver.hpp>
#include <com/sun/star/configuration/theDefaultProvider.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <cppuhelper/bootstrap.hxx>
#include <rtl/bootstrap.hxx>

#include <csignal>

namespace platform::uno {

namespace css = com::sun::star;
using css::uno::Reference;

Reference<css::uno::XComponentContext> localContext()
{
    // Kept for the life of the process: taking it down at exit would race the bridges' threads.
    static const auto* context = [] {
        auto* made = new Reference<css::uno::XComponentContext>();
        // The bridge writes to the office's pipe without asking the system to spare the signal,
        // so an office that goes away mid-call would end this process: a failed write is reported
        // as a lost connection instead.
        struct sigaction ignore { };
        ignore.sa_handler = SIG_IGN;
        ::sigaction(SIGPIPE, &ignore, nullptr);
        try {
            rtl::Bootstrap::set("URE_BOOTSTRAP", "vnd.sun.star.pathname:" KIT_OFFICE_PROGRAM_DIR "/fundamentalrc");
            *made = cppu::defaultBootstrap_InitialComponentContext();
        } catch (...) {
        }
        return made;
    }();
    return *context;
}

Reference<css::uno::XComponentContext> connectOverPipe(const std::string& pipeName)
{
    try {
        const Reference<css::uno::XComponentContext> local = localContext();
        if (!local.is())
            return {};
        Reference<css::bridge::XUnoUrlResolver> resolver = css::bridge::UnoUrlResolver::create(local);
        return Reference<css::uno::XComponentContext>(
            resolver->resolve(toOUString("uno:pipe,name=" + pipeName + ";urp;StarOffice.ComponentContext")),
            css::uno::UNO_QUERY);
    } catch (...) {
        // No office on the pipe, or one going away.
        return {};
    }
}

Reference<css::uno::XInterface> settingsNode(const Reference<css::uno::XComponentContext>& context,
                                             const std::string& nodePath, bool forUpdate)
{
    css::beans::NamedValue path;
    path.Name = "nodepath";
    path.Value <<= toOUString(nodePath);
    const css::uno::Any arguments[] = {css::uno::Any(path)};
    return css::configuration::theDefaultProvider::get(context)->createInstanceWithArguments(
        forUpdate ? rtl::OUString("com.sun.star.configuration.ConfigurationUpdateAccess")
                  : rtl::OUString("com.sun.star.configuration.ConfigurationAccess"),
        css::uno::Sequence<css::uno::Any>(arguments, 1));
}

rtl::OUString toOUString(const std::string& utf8)
{
    return rtl::OUString(utf8.data(), static_cast<sal_Int32>(utf8.size()), RTL_TEXTENCODING_UTF8);
}

std::string toUtf8(const rtl::OUString& text)
{
    const rtl::OString bytes = rtl::OUStringToOString(text, RTL_TEXTENCODING_UTF8);
    return std::string(bytes.getStr(), static_cast<std::size_t>(bytes.getLength()));
}

} // namespace platform::uno

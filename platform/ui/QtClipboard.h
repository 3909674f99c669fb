#pragma once
// The clipboard service on the system clipboard.

#include "platform/ui/Clipboard.h"

namespace platform {

class QtClipboard : public Clipboard {
public:
    void setText(const std::string& text) override;
    std::string text() const override;
    bool hasText() const override;
    void clear() override;
};

} // namespace platform

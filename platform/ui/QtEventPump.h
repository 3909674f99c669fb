#pragma once
// The event pump on Qt's event loop.

#include "platform/ui/EventPump.h"

namespace platform {

class QtEventPump : public EventPump {
public:
    void processEvents() override;
    void waitForEvents(int maxWaitMs) override;
};

} // namespace platform

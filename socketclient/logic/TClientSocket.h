#pragma once
// The socket component as a form carries it; it adds nothing to TCustomClientSocket.

#include "socketclient/logic/TCustomClientSocket.h"

namespace socketclient {

class TClientSocket : public TCustomClientSocket {
public:
    static ComponentPtr<TClientSocket> New() { return ComponentPtr<TClientSocket>(new TClientSocket); }

protected:
    ~TClientSocket() override = default;
};

} // namespace socketclient

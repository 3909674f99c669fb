#pragma once
// Where the one client component for page fetches and link checks is held.

#include "linkverifier/logic/values/StateSlot.h"
#include "socketclient/logic/TCustomClientSocket.h"

namespace linkverifier {

// The client rebuild (ClientRebuild) is the only unit that makes, replaces or drops the client:
// it rebuilds it to reset a connection, and makes one for the start-up, for the link run when
// closing the old one failed, and for the exception handler when there is none. Every unit uses
// it through here.
class ClientSlot : public StateSlot<socketclient::ComponentPtr<socketclient::TCustomClientSocket>> {
private:
    // The client rebuild's hold on the client, defined where it makes and drops it.
    friend struct ClientRebuild;
};

} // namespace linkverifier

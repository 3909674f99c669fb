#pragma once
// The client socket component: opens one TCP connection at a time through a socket object and
// turns its select notifications into OnConnect, OnRead, OnWrite and OnDisconnect.
//
//     auto client = TCustomClientSocket::New();
//     client->OnConnect = [](TSockCtrl*, TSocketBase* socket) { /* socket->LastError() */ };
//     client->OnRead = [](TSockCtrl*, TSocketBase* socket) { socket->Receive(buffer, 512); };
//     client->SetAddress("localhost");
//     client->SetPort("80");
//     client->Open(TStreamSocket::Create);
//     ...
//     client->Close();
//     client.reset(); // Free(): safe from inside the component's own events

#include "socketclient/logic/TSockCtrl.h"

namespace socketclient {

using TSocketClass = std::unique_ptr<TSocketBase> (*)(TSockCtrl& AOwner);

class TCustomClientSocket : public TSockCtrl {
public:
    TCustomClientSocket();

    TSocketEvent OnConnect;
    TAsyncOptions Options{TAsyncOptionsType::csoRead, TAsyncOptionsType::csoWrite};

    // Raises "Socket Already opened" while connected; errors of the connect pass unchanged.
    void Open(TSocketClass SocketClass);
    void DoDisconnect(TSocketBase* Socket) override;
    virtual void DoConnect(TSocketBase* Socket);

    // A component that code makes at run time.
    static ComponentPtr<TCustomClientSocket> New();

protected:
    ~TCustomClientSocket() override = default;
    void SelectEvent(unsigned Message, platform::WParam wParam, platform::LParam lParam) override;
    void clearEvents() override;
};

} // namespace socketclient

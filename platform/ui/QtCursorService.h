#pragma once
// The cursor service on the application's override cursor.

#include "platform/ui/CursorService.h"

namespace platform {

class QtCursorService : public CursorService {
public:
    void setCursor(CursorShape shape) override;
    CursorShape cursor() const override { return m_shape; }

private:
    CursorShape m_shape = CursorShape::Normal;
};

} // namespace platform

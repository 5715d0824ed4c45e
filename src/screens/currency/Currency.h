// The popup that answers a price the balance cannot pay.
#pragma once

namespace novel {
class UIRegistry;
}

void AddCurrency(novel::UIRegistry& uis);

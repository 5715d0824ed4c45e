// The functions that the game adds to the expressions of scripts.
#pragma once

namespace novel {
class ExpressionFunctions;
}

namespace CustomFunctions {
void AddTo(novel::ExpressionFunctions& functions);
}

// Precompiled for the tests.
#include "Base.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

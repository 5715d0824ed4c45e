// The networks that a player can sign in with or follow the game on. The numbers are stored.
#pragma once

#include "core/Enum.h"

enum class Socials { None, Apple, Google, Facebook, Instagram, Reddit, Threads, TikTok };
NAMED_ENUM(Socials, None, Apple, Google, Facebook, Instagram, Reddit, Threads, TikTok)

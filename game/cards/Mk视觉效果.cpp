#include "game/cards/Mk视觉效果.h"

#include "LCD_Cat_sm.h"

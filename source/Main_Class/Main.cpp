/*
 * Generates the program's entry point, which creates and runs the application object.
 */
#include "JUCEHelloWorldApplication.h"

START_JUCE_APPLICATION (JUCEHelloWorldApplication)

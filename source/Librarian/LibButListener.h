#pragma once

class LibBut;

/** Receives the presses of the library buttons it registered with. */
class LibButListener
{
public:
    virtual ~LibButListener() = default;

    /** A button was pressed; code is the button's code. */
    virtual void LibBut_Clicked (LibBut* button, int code) = 0;
};

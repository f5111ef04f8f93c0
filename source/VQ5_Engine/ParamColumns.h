#pragma once

#include <juce_core/juce_core.h>

/** The value and caption columns of a table of parameter rows, as the per-channel controller lists
    fill them: the lists name the rows their controllers give, without depending on the engine's
    parameter table itself.
*/
class ParamColumns
{
public:
    virtual ~ParamColumns() = default;
    /** Stores a row's value; a row outside the table is ignored. */
    virtual void setValue (int row, int newValue) noexcept = 0;
    /** Replaces a row's caption; a row outside the table is ignored. */
    virtual void setCaption (int row, const juce::String& newCaption) = 0;
};

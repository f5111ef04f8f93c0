#!/usr/bin/env bash
# Checks that the lower layers call down: the object model, the model store and the port classes
# include no header of the engine or of a layer above them (they tell higher layers through
# listeners, change messages and small interfaces instead). Prints every include that points up and
# fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

{
    # Where each header lives: headers are included by bare name (every source folder is an include dir).
    find source -name '*.h' | sed 's/^/header /'
    # Every quoted include of every source file.
    grep -H -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' -r source --include='*.h' --include='*.cpp' | sed 's/^/include /'
} | awk '
    # The layer of a source file; 9 for the engine, widgets, panels and pages above the checked layers.
    function layer (path)
    {
        if (path ~ /^source\/(nrv_class|Obj_Folder|File_Man|Factory_Data|Program_Class)\//) return 1
        if (path ~ /^source\/(VQ5_Engine|Resource_Files)\//) return 2
        if (path ~ /^source\/MIDI_Folder\/(MidiPorts|MidiInputPort|MidiOutputPort|RealMidiOutputs|VirtualMidi[A-Za-z]*|MIDI_OUT_Control)\.(h|cpp)$/) return 3
        return 9
    }
    $1 == "header" { n = split ($2, parts, "/"); where[parts[n]] = $2; next }
    $1 == "include" {
        line = substr ($0, 9)
        file = substr (line, 1, index (line, ":") - 1)
        split (line, quoted, "\"")
        n = split (quoted[2], parts, "/")
        header = parts[n]
        if (! (header in where)) next  # a framework or generated header
        if (layer (where[header]) > layer (file))
        {
            print file " includes " header " (" where[header] "), a layer above it"
            failures++
        }
    }
    END {
        if (failures > 0) { print "check-layers: " failures " include(s) point up a layer"; exit 1 }
        print "check-layers: every include of the lower layers points down"
    }'

// Draws every picture of the manifest, writes it as PNG, and writes the two sources that build
// the pictures into the program:
//  - EmbeddedImages.S: each PNG once (.incbin), the frames of a filmstrip and the cells of an
//    atlas once more each as a PNG of its own, and for every manifest line the static pair
//    Holder::name_png (a pointer to the bytes) and Holder::name_pngSize (an int), defined under
//    their C++ names so that a holder class only declares them;
//  - EmbeddedImageTable.cpp: the table of all pictures with their geometry (EmbeddedImages).
// Files are rewritten only when their content changes, so an unchanged picture costs no rebuild.
//
//     zq8_image_generator <manifest> <output folder>

#include "ImageLooks.h"
#include "ImageManifest.h"

#include <juce_events/juce_events.h>

#include <iostream>
#include <map>
#include <set>

namespace
{
    bool writeIfChanged (const juce::File& file, const void* data, size_t size)
    {
        juce::MemoryBlock existing;
        if (file.existsAsFile() && file.loadFileAsData (existing) && existing.getSize() == size
            && (size == 0 || std::memcmp (existing.getData(), data, size) == 0))
            return true;
        return file.replaceWithData (data, size);
    }

    bool writeIfChanged (const juce::File& file, const juce::String& text)
    {
        const auto utf8 = text.toStdString();
        return writeIfChanged (file, utf8.data(), utf8.size());
    }

    /** The Itanium C++ name of the static data member Holder::member. */
    juce::String mangledMember (const juce::String& holder, const juce::String& member)
    {
        return "_ZN" + juce::String (holder.length()) + holder + juce::String (member.length()) + member + "E";
    }

    juce::String quoted (const juce::String& text) { return "\"" + text + "\""; }

    void defineSymbol (juce::String& out, const juce::String& symbol, int size)
    {
        out << "    .global " << symbol << "\n"
            << "    .type " << symbol << ", @object\n"
            << "    .size " << symbol << ", " << size << "\n"
            << symbol << ":\n";
    }

    /** Where each frame of a filmstrip or each cell of an atlas (row by row) lies in the picture;
        nothing for a plain picture. */
    juce::Array<juce::Rectangle<int>> cellsOf (const ManifestEntry& e)
    {
        juce::Array<juce::Rectangle<int>> cells;
        if (e.kind == "filmstrip")
            for (int n = 0; n < e.frames; ++n)
                cells.add ({ e.offset + e.pitch * n, 0, e.frameWidth, e.frameHeight });
        else if (e.kind == "atlas")
            for (int r = 0; r < e.rows; ++r)
                for (int c = 0; c < e.columns; ++c)
                    cells.add ({ e.cellWidth * c, e.cellHeight * r, e.cellWidth, e.cellHeight });
        return cells;
    }

    int fail (const juce::String& message)
    {
        std::cerr << "zq8_image_generator: " << message << std::endl;
        return 1;
    }
}

int main (int argc, char** argv)
{
    if (argc != 3)
        return fail ("usage: zq8_image_generator <manifest> <output folder>");

    const juce::File manifest (juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]));
    const juce::File out (juce::File::getCurrentWorkingDirectory().getChildFile (argv[2]));
    const auto pngFolder = out.getChildFile ("png");
    if (! pngFolder.createDirectory())
        return fail ("cannot create " + pngFolder.getFullPathName());

    juce::Array<ManifestEntry> entries;
    juce::String error;
    if (! readManifest (manifest, entries, error))
        return fail (error);

    juce::String data, pointers, sizes, declarations, table, cellTables;
    std::set<int> blobsWithCells;
    std::map<juce::String, int> blobByContent; // PNG bytes (as hex of their hash + size) -> blob index
    juce::StringArray blobFiles;
    juce::PNGImageFormat png;

    for (const auto& e : entries)
    {
        const auto image = drawManifestPicture (e, error);
        if (! image.isValid())
            return fail (manifest.getFileName() + ":" + juce::String (e.line) + ": " + error);

        juce::MemoryOutputStream bytes;
        if (! png.writeImageToStream (image, bytes))
            return fail ("cannot encode " + e.holder + "::" + e.name);

        const auto file = pngFolder.getChildFile (e.holder + "_" + e.name + ".png");
        if (! writeIfChanged (file, bytes.getData(), bytes.getDataSize()))
            return fail ("cannot write " + file.getFullPathName());

        // The hash in the key (and in a comment of the assembler source) makes any change of a
        // picture change that source, so its object is rebuilt.
        const auto hash = juce::String::toHexString (juce::DefaultHashFunctions::generateHash (
                              juce::String::toHexString (bytes.getData(), (int) bytes.getDataSize(), 0), 0x7fffffff))
                          + "-" + juce::String ((int) bytes.getDataSize());
        auto found = blobByContent.find (hash);
        if (found == blobByContent.end())
        {
            const int index = blobFiles.size();
            found = blobByContent.emplace (hash, index).first;
            blobFiles.add (file.getFullPathName());
            const auto label = "zq8_png_data_" + juce::String (index);
            data << "/* " << e.holder << "::" << e.name << " " << hash << " */\n"
                 << "    .balign 16\n";
            defineSymbol (data, label, (int) bytes.getDataSize());
            data << "    .incbin " << quoted (file.getFullPathName()) << "\n"
                 << "    .byte 0\n";
            declarations << "extern \"C\" const char " << label << "[];\n";

            // Each frame or cell once more as a picture of its own, so that a holder showing one
            // of them decodes only that one.
            const auto cells = cellsOf (e);
            if (! cells.isEmpty())
            {
                juce::String cellTable;
                for (int k = 0; k < cells.size(); ++k)
                {
                    juce::MemoryOutputStream cellBytes;
                    if (! png.writeImageToStream (image.getClippedImage (cells.getReference (k)), cellBytes))
                        return fail ("cannot encode a cell of " + e.holder + "::" + e.name);
                    const auto cellFile = pngFolder.getChildFile (e.holder + "_" + e.name + "_" + juce::String (k) + ".png");
                    if (! writeIfChanged (cellFile, cellBytes.getData(), cellBytes.getDataSize()))
                        return fail ("cannot write " + cellFile.getFullPathName());

                    const auto cellLabel = label + "_" + juce::String (k);
                    data << "    .balign 16\n";
                    defineSymbol (data, cellLabel, (int) cellBytes.getDataSize());
                    data << "    .incbin " << quoted (cellFile.getFullPathName()) << "\n"
                         << "    .byte 0\n";
                    declarations << "extern \"C\" const char " << cellLabel << "[];\n";
                    cellTable << "    { " << cellLabel << ", " << (int) cellBytes.getDataSize() << " },\n";
                }
                cellTables << "static const EmbeddedImages::Cell " << label << "_cells[] = {\n" << cellTable << "};\n";
                blobsWithCells.insert (index);
            }
        }

        const auto label = "zq8_png_data_" + juce::String (found->second);
        const auto size = (int) bytes.getDataSize();
        pointers << "    .balign 8\n";
        defineSymbol (pointers, mangledMember (e.holder, e.name + "_png"), 8);
        pointers << "    .dc.a " << label << "\n";
        sizes << "    .balign 4\n";
        defineSymbol (sizes, mangledMember (e.holder, e.name + "_pngSize"), 4);
        sizes << "    .long " << size << "\n";

        const auto kind = e.kind == "filmstrip" ? "filmstrip" : e.kind == "atlas" ? "atlas" : "plain";
        table << "    { " << quoted (e.holder) << ", " << quoted (e.name) << ", " << label << ", " << size << ", " << e.width << ", "
              << e.height << ", " << (e.hasAlpha ? "true" : "false") << ", EmbeddedImages::Kind::" << kind << ", " << e.frames
              << ", " << e.pitch << ", " << e.offset << ", " << e.frameWidth << ", " << e.frameHeight << ", " << e.columns << ", "
              << e.rows << ", " << e.cellWidth << ", " << e.cellHeight << ", "
              << (blobsWithCells.count (found->second) > 0 ? label + "_cells" : juce::String ("nullptr")) << " },\n";
    }

    const juce::String header = "/* Made by zq8_image_generator from tools/images/manifest.txt: do not edit. */\n";

    juce::String assembly;
    assembly << header << "    .section .rodata.zq8_png,\"a\"\n"
             << data << "    .section .data.rel.ro.zq8_png,\"aw\"\n"
             << pointers << "    .section .rodata.zq8_png_size,\"a\"\n"
             << sizes << "    .section .note.GNU-stack,\"\",@progbits\n";

    juce::String source;
    source << header << "#include \"EmbeddedImages.h\"\n\n"
           << declarations << "\n" << cellTables << "\nconst EmbeddedImages::Entry EmbeddedImages::entries[] = {\n"
           << table << "};\n\nconst int EmbeddedImages::numEntries = " << entries.size() << ";\n";

    if (! writeIfChanged (out.getChildFile ("EmbeddedImages.S"), assembly)
        || ! writeIfChanged (out.getChildFile ("EmbeddedImageTable.cpp"), source))
        return fail ("cannot write the sources into " + out.getFullPathName());

    std::cout << "zq8_image_generator: " << entries.size() << " pictures, " << blobFiles.size() << " distinct" << std::endl;
    juce::DeletedAtShutdown::deleteAll();
    return 0;
}

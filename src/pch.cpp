// Precompiled headers of the suite are built with this file.

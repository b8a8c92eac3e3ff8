// The compiled catalogues live in this library's resources; the library itself holds
// no code of its own.

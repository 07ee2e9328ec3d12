// The source that carries the test programs' precompiled headers.

// An internal header of the storage layer.

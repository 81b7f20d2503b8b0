<Block>
	<blockName>WhenPlayClicked</blockName>
	<position>(-50.00, 50.00, 0.00)</position>
	<isVariable>false</isVariable>
	<varName />
	<sections>
		<Section>
			<childBlocks>
				<Block>
					<blockName>Repeat</blockName>
					<position>(-20.00, -20.00, 0.00)</position>
					<isVariable>false</isVariable>
					<varName />
					<sections>
						<Section>
							<childBlocks>
								<Block>
									<blockName>Wait</blockName>
									<position>(10.00, -100.00, 0.00)</position>
									<isVariable>false</isVariable>
									<varName />
									<sections>
										<Section>
											<childBlocks />
											<inputs>
												<Input>
													<isOperation>true</isOperation>
													<value />
													<operation>
														<Block>
															<blockName>Random</blockName>
															<position>(25.00, -115.00, 0.00)</position>
															<isVariable>false</isVariable>
															<varName />
															<sections>
																<Section>
																	<childBlocks />
																	<inputs>
																		<Input>
																			<isOperation>false</isOperation>
																			<value>1</value>
																		</Input>
																		<Input>
																			<isOperation>false</isOperation>
																			<value>3</value>
																		</Input>
																	</inputs>
																</Section>
															</sections>
														</Block>
													</operation>
												</Input>
											</inputs>
										</Section>
									</sections>
								</Block>
								<Block>
									<blockName>RepeatUntil</blockName>
									<position>(10.00, -170.00, 0.00)</position>
									<isVariable>false</isVariable>
									<varName />
									<sections>
										<Section>
											<childBlocks>
												<Block>
													<blockName>Idle</blockName>
													<position>(40.00, -260.00, 0.00)</position>
													<isVariable>false</isVariable>
													<varName />
													<sections>
														<Section>
															<childBlocks />
															<inputs />
														</Section>
													</sections>
												</Block>
											</childBlocks>
											<inputs>
												<Input>
													<isOperation>true</isOperation>
													<value />
													<operation>
														<Block>
															<blockName>SensorCant</blockName>
															<position>(25.00, -185.00, 0.00)</position>
															<isVariable>false</isVariable>
															<varName />
															<sections>
																<Section>
																	<childBlocks />
																	<inputs />
																</Section>
															</sections>
														</Block>
													</operation>
												</Input>
											</inputs>
										</Section>
									</sections>
								</Block>
								<Block>
									<blockName>Wait</blockName>
									<position>(10.00, -290.00, 0.00)</position>
									<isVariable>false</isVariable>
									<varName />
									<sections>
										<Section>
											<childBlocks />
											<inputs>
												<Input>
													<isOperation>false</isOperation>
													<value>4</value>
												</Input>
											</inputs>
										</Section>
									</sections>
								</Block>
								<Block>
									<blockName>MoveForward</blockName>
									<position>(10.00, -360.00, 0.00)</position>
									<isVariable>false</isVariable>
									<varName />
									<sections>
										<Section>
											<childBlocks />
											<inputs>
												<Input>
													<isOperation>false</isOperation>
													<value>3</value>
												</Input>
											</inputs>
										</Section>
									</sections>
								</Block>
							</childBlocks>
							<inputs>
								<Input>
									<isOperation>false</isOperation>
									<value>2</value>
								</Input>
							</inputs>
						</Section>
					</sections>
				</Block>
			</childBlocks>
			<inputs />
		</Section>
	</sections>
</Block>
#
